#pragma once

#include <chrono>

namespace engine {

/// Keeps frames at 60 a second of a clock that never jumps. A slow machine catches up by running a few
/// frames undrawn; time lost beyond that, as in a stall, is let go rather than raced through.
class FramePacer {
public:
    using Time = std::chrono::steady_clock::time_point;

    struct Turn {
        Time start;  ///< When the frame may begin.
        bool draw = true;
    };

    Turn NextTurn(Time now);
    /// Sleeps until the next frame's turn. True when there is time to draw it.
    bool WaitForFrame();

private:
    Time due_;
    int skipped_ = 0;
};

}  // namespace engine
