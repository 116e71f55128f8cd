#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <utility>

namespace engine {

/// Keeps interleaved stereo sound under a ceiling by turning it down just before a peak, never by clipping.
/// It delays the sound by two of its short windows.
class Limiter {
public:
    static constexpr float kCeiling = 0.9f;

    void Process(std::span<float> samples) {
        for (float& sample : samples) {
            const float delayed = std::exchange(delay_[at_], sample);
            peak_ = std::max(peak_, std::abs(sample));
            const float through = static_cast<float>(at_ % kWindow + 1) / kWindow;
            sample = delayed * std::lerp(gainFrom_, gainTo_, through);
            at_ = (at_ + 1) % delay_.size();
            if (at_ % kWindow == 0) BeginWindow();
        }
    }

private:
    static constexpr int kWindow = 128;
    static constexpr float kRecovery = 1.006f;  ///< Per window: about 40 dB a second.

    /// The window that leaves next ends on a gain that suits both it and the one behind it.
    void BeginWindow() {
        const float allowed = kCeiling / std::max({peak_, earlierPeak_, kCeiling});
        gainFrom_ = gainTo_;
        gainTo_ = std::min(allowed, gainTo_ * kRecovery);
        earlierPeak_ = std::exchange(peak_, 0.0f);
    }

    std::array<float, 2 * kWindow> delay_{};
    std::size_t at_ = 0;
    float peak_ = 0, earlierPeak_ = 0;
    float gainFrom_ = 1, gainTo_ = 1;
};

}  // namespace engine
