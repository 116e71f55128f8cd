#include "engine/math/Random.h"

#include <utility>

namespace engine {
namespace {

Random rules;

}  // namespace

// SplitMix64.
std::uint32_t Random::Next() {
    std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
    z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
    z = (z ^ z >> 27) * 0x94d049bb133111eb;
    return static_cast<std::uint32_t>((z ^ z >> 31) >> 32);
}

int Random::Int(int a, int b) {
    if (a > b) std::swap(a, b);
    const auto span = static_cast<std::uint64_t>(std::int64_t{b} - a);
    return static_cast<int>(a + static_cast<std::int64_t>(Next() * span >> 32));
}

float Random::Float(float a, float b) {
    constexpr float kSteps = 1 << 24;
    return a + (b - a) * (static_cast<float>(Next() >> 8) / kSteps);
}

void SeedRandom(std::uint64_t seed) {
    rules = Random{seed};
}

int RandomInt(int a, int b) {
    return rules.Int(a, b);
}

float RandomFloat(float a, float b) {
    return rules.Float(a, b);
}

}  // namespace engine
