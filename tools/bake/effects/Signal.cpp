/*
 * Holds the building blocks of the effects: sources of sound, filters, envelopes, and the mixing
 * that puts them together. The sources return a new signal, and the processing steps take one by
 * value and return it changed, so calls can be nested freely. `Curve` supplies any value that
 * moves over time. `Burst`, `Thump`, `Ring` and `Air` are ready combinations of these, and `Add`
 * is where signals are scaled and summed.
 */
#include "Signal.h"

#include <algorithm>

namespace bake {
namespace {

// Tuning needs a tangent, so a moving filter is updated once in this many samples and not at each
// one.
constexpr std::size_t kRetuneSamples = 16;
// The natural logarithm of 1000: exp(-6.91) is about 0.001.
constexpr float kSixtyDecibels = 6.91f;

float Peak(const Signal& signal) {
    // Above 0, so that `Add` and `Driven` can divide by the peak of a silent or empty signal.
    float peak = 1e-9f;
    for (const float sample : signal) peak = std::max(peak, std::abs(sample));
    return peak;
}

/// Fills a signal from `wave(phase, step)`, both in cycles.
template <class Wave>
Signal Oscillate(const Curve& hz, float seconds, Wave wave) {
    Signal signal(Samples(seconds));
    float phase = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const float step = hz.At(TimeOf(i)) / kRate;
        signal[i] = wave(phase, step);
        phase += step;
        // Keeps the phase small and so precise. One subtraction is enough as long as the pitch
        // stays below the sample rate.
        if (phase >= 1) phase -= 1;
    }
    return signal;
}

}  // namespace

float Curve::At(float time) const {
    // Outside its points a curve holds the first or last value. It needs at least one point, and
    // ascending times.
    if (time <= points_.front().time) return points_.front().value;
    for (std::size_t i = 1; i < points_.size(); ++i) {
        const Point &from = points_[i - 1], &to = points_[i];
        if (time < to.time)
            return from.value + (to.value - from.value) * (time - from.time) / (to.time - from.time);
    }
    return points_.back().value;
}

void Filter::Tune(float hz, float q) {
    // The tangent grows without bound towards half the sample rate, hence the cap at 0.45 of the
    // rate.
    gain_ = std::tan(kTwoPi / 2 * std::min(hz / kRate, 0.45f));
    damping_ = 1 / q;
    scale_ = 1 / (1 + gain_ * (gain_ + damping_));
}

Signal Noise(Dice& dice, float seconds) {
    Signal signal(Samples(seconds));
    for (float& sample : signal) sample = dice.Between(-1, 1);
    return signal;
}

Signal Sine(const Curve& hz, float seconds) {
    return Oscillate(hz, seconds, [](float phase, float) { return std::sin(kTwoPi * phase); });
}

Signal Saw(const Curve& hz, float seconds) {
    return Oscillate(hz, seconds, [](float phase, float step) {
        // The jump is rounded over two samples, against aliasing.
        const float after = std::max(0.0f, 1 - phase / step), before = std::max(0.0f, 1 - (1 - phase) / step);
        // Without the correction the wave would jump from 1 to -1. With it, the value is 0 at
        // phase 0 and nears 0 just before the wrap. The pitch must be above 0, as `step` is a
        // divisor.
        return 2 * phase - 1 + after * after - before * before;
    });
}

Signal Crackle(Dice& dice, const Curve& perSecond, float seconds) {
    Signal signal(Samples(seconds));
    for (std::size_t i = 0; i < signal.size(); ++i) {
        // The chance per sample is the wanted rate divided by the sample rate. Cubing keeps the
        // sign and makes most clicks faint: 0.5 becomes 0.125.
        if (dice.Chance(perSecond.At(TimeOf(i)) / kRate)) signal[i] = std::pow(dice.Between(-1, 1), 3.0f);
    }
    return signal;
}

Signal Filtered(Signal signal, Pass pass, const Curve& hz, float q) {
    Filter filter;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        // Also true for the first sample, so the filter is tuned before its first step.
        if (i % kRetuneSamples == 0) filter.Tune(hz.At(TimeOf(i)), q);
        signal[i] = filter.Step(signal[i], pass);
    }
    return signal;
}

Signal Shaped(Signal signal, const Curve& level) {
    for (std::size_t i = 0; i < signal.size(); ++i) signal[i] *= level.At(TimeOf(i));
    return signal;
}

Signal Decaying(Signal signal, float decay, float attack) {
    // The factor per sample that leaves a thousandth of the level after `decay` seconds.
    const float fall = std::exp(-kSixtyDecibels / (decay * kRate));
    float level = 1;
    for (std::size_t i = 0; i < signal.size(); ++i, level *= fall)
        signal[i] *= level * std::min(1.0f, TimeOf(i) / attack);
    return signal;
}

Signal Driven(Signal signal, float drive) {
    // Dividing by the peak makes the distortion independent of the input's level: a drive of 1.8
    // puts the peak at tanh(1.8), about 0.95.
    const float gain = drive / Peak(signal);
    for (float& sample : signal) sample = std::tanh(sample * gain);
    return signal;
}

Signal Burst(Dice& dice, float hz, float q, float decay) {
    return Decaying(Filtered(Noise(dice, decay), Pass::band, dice.Near(hz), q), decay);
}

Signal Thump(float fromHz, float toHz, float decay) {
    // For 200 to 95 Hz over 0.14 s, the pitch is down to 126.5 Hz after 0.011 s and arrives after
    // 0.056 s. That fast drop is the punch.
    const Curve pitch{{0, fromHz}, {decay * 0.08f, std::lerp(fromHz, toHz, 0.7f)}, {decay * 0.4f, toHz}};
    return Driven(Decaying(Sine(pitch, decay), decay, 0.001f), 1.8f);
}

Signal Ring(Dice& dice, float hz, const std::vector<float>& ratios, float decay) {
    Signal sum;
    for (const float ratio : ratios) {
        // Higher modes are shorter and softer: one at four times the pitch gets half the life and
        // half the level.
        const float life = dice.Near(decay, 0.2f) / std::sqrt(ratio);
        // Modes too close to half the sample rate are dropped, which guards against aliasing. If
        // none is left, the result is empty.
        if (hz * ratio < kRate * 0.4f)
            Add(sum, Decaying(Sine(hz * ratio, life), life), dice.Near(1, 0.4f) / std::sqrt(ratio));
    }
    return sum;
}

Signal Air(Dice& dice, const Curve& hz, float q, const Curve& level) {
    // Two passes make the band's edges steeper than one would.
    const Signal band = Filtered(Filtered(Noise(dice, level.End()), Pass::band, hz, q), Pass::band, hz, q);
    return Shaped(Shaped(band, level), level);
}

void Add(Signal& sum, const Signal& signal, float level, float at) {
    // `at` must not be negative, as the start is an unsigned index.
    const std::size_t start = Samples(at);
    // Makes `level` the peak that the signal has in the mix, however loud it came in. The sum
    // itself isn't scaled and may exceed 1.
    const float gain = level / Peak(signal);
    sum.resize(std::max(sum.size(), start + signal.size()));
    for (std::size_t i = 0; i < signal.size(); ++i) sum[start + i] += signal[i] * gain;
}

Signal Layers(std::initializer_list<Layer> layers) {
    Signal sum;
    for (const Layer& layer : layers) Add(sum, layer.signal, layer.level, layer.at);
    return sum;
}

}  // namespace bake
