#pragma once

#include <functional>
#include <istream>
#include <string>
#include <vector>

namespace playtest {

class Driver;

/// A touch script, checked whole before any of it runs. docs/playtest.md lists its lines.
class Script {
public:
    /// Throws `Malformed`, naming the line.
    explicit Script(std::istream& text);

    /// Throws `Failure`, naming the line.
    void Run(Driver& driver) const;

private:
    struct Line {
        int number;
        std::string text;
        std::function<void(Driver&)> run;
    };

    std::vector<Line> lines_;
};

}  // namespace playtest
