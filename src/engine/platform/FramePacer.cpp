#include "engine/platform/FramePacer.h"

#include <thread>

namespace engine {
namespace {

constexpr std::chrono::nanoseconds kFrame{1'000'000'000 / 60};
constexpr int kMaxSkipped = 4;

}  // namespace

FramePacer::Turn FramePacer::NextTurn(Time now) {
    due_ = std::max(due_, now - kMaxSkipped * kFrame);
    const bool behind = now - due_ >= kFrame;
    skipped_ = behind && skipped_ < kMaxSkipped ? skipped_ + 1 : 0;
    const Turn turn{due_, skipped_ == 0};
    due_ += kFrame;
    return turn;
}

bool FramePacer::WaitForFrame() {
    const Turn turn = NextTurn(std::chrono::steady_clock::now());
    std::this_thread::sleep_until(turn.start);
    return turn.draw;
}

}  // namespace engine
