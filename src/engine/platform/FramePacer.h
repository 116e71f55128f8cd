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
    /// For a display that calls when it wants a picture, such as a browser's animation frame: how many
    /// frames are due by `now`, of which only the last is drawn. None when the display is faster than 60
    /// a second. After a pause, such as a hidden page, the game goes on where it was instead of catching up.
    int FramesDue(Time now);

private:
    Time due_;
    int skipped_ = 0;
};

}  // namespace engine
