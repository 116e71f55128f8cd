#pragma once

#include <array>
#include <vector>

namespace engine {

/// How much a drawn frame may cost, chosen from how long the drawn frames take: it steps down while they take
/// longer than the game's frame, and back up once they are cheap again. It waits before each step up, and
/// waits longer each time a step up had to be taken back, so that the picture does not flicker between two
/// levels.
class FrameQuality {
public:
    struct Level {
        bool smooth = true;  ///< Edges are multisampled.
        float worldScale =
            1;  ///< Of the screen's side that the world is drawn at; the HUD always has it all.
    };
    /// From the best down.
    static constexpr std::array<Level, 4> kLevels{{{true, 1}, {false, 1}, {false, 0.75f}, {false, 0.5f}}};

    /// Starts at `best` and never goes above it.
    explicit FrameQuality(int best = 0);

    int Index() const { return level_; }
    const Level& Current() const { return kLevels[level_]; }

    /// A frame was drawn `seconds` of real time after the frame drawn before it.
    void Drawn(double seconds);
    /// Frames stopped for a while (a hidden page, a minimised window); the next interval is not a frame's.
    void Pause();

private:
    void Judge();
    void Step(int to);

    int best_, level_;
    std::vector<double> window_;
    double windowTime_ = 0;
    bool skipNext_ = true;
    /// Real time for which the frames have been cheap, and the time they must be before a step up.
    double cheapFor_ = 0, hold_;
    /// Since the last step, and whether that was a step up.
    double sinceStep_ = 0;
    bool steppedUp_ = false;
    /// Where the steps down began, and the frame time that made the first: if all of them did not make frames
    /// faster, the quality is not what holds them up.
    int descentFrom_ = -1;
    double descentTime_ = 0;
    /// Steps down are not tried again for this long after that, and for twice as long the next time.
    double noDownFor_ = 0, noDownNext_;
};

}  // namespace engine
