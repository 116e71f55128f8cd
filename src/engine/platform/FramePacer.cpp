#include "engine/platform/FramePacer.h"

#include <thread>

namespace engine {
namespace {

constexpr std::chrono::nanoseconds kFrame{1'000'000'000 / 60};
constexpr int kMaxSkipped = 4;
/// A display's calls come a little early as often as late; half a frame of slack keeps a 60 Hz one at one
/// frame a call.
constexpr std::chrono::nanoseconds kSlack = kFrame / 2;
/// A longer gap between calls means nobody was watching.
constexpr std::chrono::milliseconds kPause{500};

}  // namespace

FramePacer::Turn FramePacer::NextTurn(Time now) {
    due_ = std::max(due_, now - kMaxSkipped * kFrame);
    const bool behind = now - due_ >= kFrame;
    skipped_ = behind && skipped_ < kMaxSkipped ? skipped_ + 1 : 0;
    const Turn turn{due_, skipped_ == 0};
    due_ += kFrame;
    return turn;
}

int FramePacer::FramesDue(Time now) {
    if (now - due_ > kPause) due_ = now;
    due_ = std::max(due_, now - kMaxSkipped * kFrame);
    int frames = 0;
    for (; due_ <= now + kSlack; due_ += kFrame) ++frames;
    return frames;
}

bool FramePacer::WaitForFrame() {
    const Turn turn = NextTurn(std::chrono::steady_clock::now());
    std::this_thread::sleep_until(turn.start);
    return turn.draw;
}

}  // namespace engine
