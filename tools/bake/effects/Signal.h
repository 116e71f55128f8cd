#pragma once

#include <cmath>
#include <initializer_list>
#include <numbers>
#include <random>
#include <vector>

/// The small kit that the effects are made from. Times are in seconds, and a decay is the time to fall by 60
/// dB.
namespace bake {

inline constexpr int kRate = 48'000;
inline constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

/// Mono samples.
using Signal = std::vector<float>;

constexpr std::size_t Samples(float seconds) {
    return static_cast<std::size_t>(seconds * kRate);
}
constexpr float TimeOf(std::size_t sample) {
    return static_cast<float>(sample) / kRate;
}

/// What makes each take of an effect a little different, and the same in every build.
class Dice {
public:
    explicit Dice(unsigned seed) : generator_(seed) {}

    float Between(float low, float high) { return low + (high - low) * (generator_() * 0x1p-32f); }
    /// `value`, give or take that share of it.
    float Near(float value, float share = 0.1f) { return value * Between(1 - share, 1 + share); }
    bool Chance(float share) { return Between(0, 1) < share; }

private:
    std::mt19937 generator_;
};

/// A value over time: straight lines between points, level beyond them.
class Curve {
public:
    struct Point {
        float time, value;
    };

    Curve(float value) : points_{{0, value}} {}
    Curve(std::initializer_list<Point> points) : points_(points) {}

    float At(float time) const;
    float End() const { return points_.back().time; }

private:
    std::vector<Point> points_;
};

enum class Pass { low, band, high };

/// A two-pole filter that stays stable while it is retuned.
class Filter {
public:
    void Tune(float hz, float q);
    float Step(float input, Pass pass) {
        const float high = (input - (damping_ + gain_) * bandState_ - lowState_) * scale_;
        const float band = gain_ * high + bandState_;
        const float low = gain_ * band + lowState_;
        bandState_ = gain_ * high + band;
        lowState_ = gain_ * band + low;
        return pass == Pass::low ? low : pass == Pass::band ? band * damping_ : high;
    }

private:
    float gain_ = 0, damping_ = 1, scale_ = 1;
    float bandState_ = 0, lowState_ = 0;
};

// Sources
Signal Noise(Dice& dice, float seconds);
Signal Sine(const Curve& hz, float seconds);
Signal Saw(const Curve& hz, float seconds);
/// Sparse clicks of uneven strength, that many a second.
Signal Crackle(Dice& dice, const Curve& perSecond, float seconds);

// Treatments
Signal Filtered(Signal signal, Pass pass, const Curve& hz, float q = 0.7f);
Signal Shaped(Signal signal, const Curve& level);
Signal Decaying(Signal signal, float decay, float attack = 0.0005f);
/// Overdriven, which gives a deep sound overtones that a small speaker can play.
Signal Driven(Signal signal, float drive);

// The parts of an impact
/// The contact: a short band of noise.
Signal Burst(Dice& dice, float hz, float q, float decay);
/// The weight: a tone that drops in pitch as it dies.
Signal Thump(float fromHz, float toHz, float decay);
/// The material: overtones at `ratios` of `hz`, the higher ones softer and shorter.
Signal Ring(Dice& dice, float hz, const std::vector<float>& ratios, float decay);
/// Moving air: noise whose band and level follow the curves, until the level's last point.
Signal Air(Dice& dice, const Curve& hz, float q, const Curve& level);

/// Adds `signal`, brought to a peak of `level`, from the time `at`.
void Add(Signal& sum, const Signal& signal, float level, float at = 0);

struct Layer {
    Signal signal;
    float level = 1;
    float at = 0;
};
Signal Layers(std::initializer_list<Layer> layers);

}  // namespace bake
