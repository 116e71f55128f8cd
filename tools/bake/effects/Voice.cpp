/*
 * Synthesises a voice by sending a noisy sawtooth through three parallel band-pass filters. Pitch,
 * level and filter tuning are refreshed once per block, while phase, noise and filtering advance
 * with every sample.
 */
#include "Voice.h"

#include <algorithm>

namespace bake {
namespace {

// At 48,000 samples a second a block is 2 ms, so the controls move 500 times a second.
constexpr std::size_t kBlockSamples = 96;
constexpr std::array kResonanceLevels{1.0f, -0.9f, 0.55f};
constexpr std::array kResonanceQs{5.0f, 8.0f, 9.0f};
/// No one holds a pitch: it wanders by a few percent, and each cycle is a little off too.
constexpr float kWanderStep = 0.005f, kWanderReturn = 0.985f, kRoughness = 0.014f;

}  // namespace

Signal Voiced(Dice& dice, const Call& call) {
    Signal signal(Samples(call.level.End()));
    std::array<Filter, 3> mouth;
    float phase = 0, step = 0, wander = 0, cycleError = 0, level = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        if (i % kBlockSamples == 0) {
            const float time = TimeOf(i), opened = std::min(1.0f, 3 * time / call.level.End());
            for (std::size_t r = 0; r < mouth.size(); ++r)
                mouth[r].Tune(std::lerp(call.from[r], call.to[r], opened) * call.throat, kResonanceQs[r]);
            // The small pull back to zero balances the random steps: the wander settles at a
            // spread of about 1.7 percent instead of drifting away.
            wander = wander * kWanderReturn + dice.Between(-kWanderStep, kWanderStep);
            step = call.hz.At(time) * (1 + wander) / kRate;
            level = call.level.At(time);
        }
        phase += step * (1 + cycleError);
        if (phase >= 1) {
            // Keeping the remainder, rather than starting from zero, stops the pitch from rounding
            // to whole samples.
            phase -= 1;
            cycleError = dice.Between(-kRoughness, kRoughness);
        }
        const float folds = (2 * phase - 1 + dice.Between(-2, 2) * call.breath) * level;
        for (std::size_t r = 0; r < mouth.size(); ++r)
            signal[i] += kResonanceLevels[r] * mouth[r].Step(folds, Pass::band);
    }
    return signal;
}

}  // namespace bake
