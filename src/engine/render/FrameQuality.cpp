#include "engine/render/FrameQuality.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace engine {
namespace {

/// The game's frame, in seconds: drawing each of them is what the levels are for.
constexpr double kFrame = 1.0 / 60;
/// Frames this much longer than the game's are too slow (below 48 a second); a 50 Hz display is not.
constexpr double kSlow = 1.25 * kFrame;
/// Frames no longer than this are drawn at the display's rate, with room to spare.
constexpr double kCheap = 1.1 * kFrame;
/// A judgement takes this many frames, or at least 3 frames and this many seconds when they are slow.
constexpr std::size_t kWindowFrames = 9;
constexpr double kWindowSeconds = 0.5;
/// Seconds of cheap frames before the first step up; doubled each time a step up has to be taken back, up to
/// the most.
constexpr double kFirstHold = 3, kMostHold = 120;
/// A step up taken back within this many seconds was a mistake; one that lasts this long was not.
constexpr double kMistake = 5, kSettled = 30;
/// A step down must make frames at least this much shorter to have been worth it.
constexpr double kWorthwhile = 0.9;

}  // namespace

FrameQuality::FrameQuality(int best) : best_(best), level_(best), hold_(kFirstHold), noDownNext_(kSettled) {}

void FrameQuality::Drawn(double seconds) {
    sinceStep_ += seconds;
    noDownFor_ = std::max(noDownFor_ - seconds, 0.0);
    if (steppedUp_ && sinceStep_ >= kSettled) {
        steppedUp_ = false;
        hold_ = kFirstHold;
    }
    // The first frame of a level makes its targets, and one after a pause measures the pause.
    if (std::exchange(skipNext_, false)) return;
    window_.push_back(seconds);
    windowTime_ += seconds;
    if (window_.size() >= kWindowFrames || (window_.size() >= 3 && windowTime_ >= kWindowSeconds)) Judge();
}

void FrameQuality::Pause() {
    window_.clear();
    windowTime_ = 0;
    cheapFor_ = 0;
    skipNext_ = true;
}

void FrameQuality::Judge() {
    // The longest frame is left out: a stall, such as the first frame of a new scene, is no measure of the
    // level. The mean, not the median, since a display between 60 and 120 Hz draws the game's frames at
    // alternating intervals.
    std::sort(window_.begin(), window_.end());
    const double time = std::accumulate(window_.begin(), window_.end() - 1, 0.0) / double(window_.size() - 1);
    const double elapsed = windowTime_;
    window_.clear();
    windowTime_ = 0;

    if (descentFrom_ >= 0 && time <= kWorthwhile * descentTime_) descentFrom_ = -1;
    if (descentFrom_ >= 0 && level_ + 1 == int(kLevels.size())) {
        // Something else sets the pace, such as a display that draws 30 times a second: the quality is no
        // help.
        noDownFor_ = noDownNext_;
        noDownNext_ = std::min(2 * noDownNext_, 8 * kSettled);
        const int back = std::exchange(descentFrom_, -1);
        return Step(back);
    }
    if (time > kSlow) {
        cheapFor_ = 0;
        if (level_ + 1 >= int(kLevels.size()) || noDownFor_ > 0) return;
        if (steppedUp_ && sinceStep_ < kMistake) hold_ = std::min(2 * hold_, kMostHold);
        if (descentFrom_ < 0) {
            descentFrom_ = level_;
            descentTime_ = time;
        }
        return Step(level_ + 1);
    }
    descentFrom_ = -1;
    cheapFor_ = time <= kCheap ? cheapFor_ + elapsed : 0;
    if (level_ > best_ && cheapFor_ >= hold_) {
        Step(level_ - 1);
        steppedUp_ = true;
    }
}

void FrameQuality::Step(int to) {
    level_ = to;
    sinceStep_ = 0;
    steppedUp_ = false;
    Pause();
}

}  // namespace engine
