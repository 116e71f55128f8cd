#pragma once

#include <string>

#include "engine/Engine.h"

namespace playtest {

/// The folder that holds a run's preferences and videos.
class Home {
public:
    /// Without a folder it makes a temporary one, and removes it again at the end.
    explicit Home(std::string folder = {});
    ~Home();
    Home(const Home&) = delete;
    Home& operator=(const Home&) = delete;

    /// `settings`, with its folders pointing here.
    engine::EngineSettings Settle(engine::EngineSettings settings) const;

private:
    std::string folder_;
    bool temporary_;
};

}  // namespace playtest
