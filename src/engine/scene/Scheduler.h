#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <optional>
#include <string>

#include "engine/Fwd.h"
#include "engine/scene/Routine.h"

namespace engine {

/// Holds a scene's waiting routines and repeating calls, and resumes them in the order they were started.
/// Stopping one only marks it, since it may be the one that is running; `Sweep` frees it.
class Scheduler {
public:
    void Start(Component& owner, std::string_view name, Routine routine);
    void Repeat(Component& owner, std::string_view name, float delay, float period,
                std::function<void()> call);
    void Stop(const Component& owner, std::string_view name);
    /// Stops everything whose component is destroyed or whose object is inactive.
    void StopOrphans();

    void Resume(Wait::Until phase);
    /// Not while a routine runs.
    void Sweep();

private:
    struct Task {
        Component* owner;
        std::string name;
        std::optional<Routine> routine;
        std::function<void()> call;  ///< In place of a routine.
        std::int64_t period = 0;     ///< Ticks.
        Wait::Until phase = Wait::Until::laterFrame;
        std::int64_t dueFrame = 0;
        std::int64_t dueTick = 0;
        bool stopped = false;
    };

    void Step(Task& task);

    std::list<Task> tasks_;
    std::int64_t lastEndedFrame_ = -1;  ///< The last frame whose end-of-frame pass has begun.
};

}  // namespace engine
