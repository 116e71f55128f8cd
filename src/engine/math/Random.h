#pragma once

#include <cstdint>

namespace engine {

/// A small seeded generator that gives the same numbers everywhere. Bounds may come in either order.
/// Content that wants variety makes one of its own, so that building it leaves the game's draws alone.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : state_(seed) {}

    /// From the lower bound up to, but not including, the upper one. Equal bounds give that bound.
    int Int(int a, int b);
    float Float(float a = 0, float b = 1);

private:
    std::uint32_t Next();

    std::uint64_t state_;
};

// The one generator behind all the game's rules.
void SeedRandom(std::uint64_t seed);
/// Excludes the upper bound, like `Random::Int`.
int RandomInt(int a, int b);
float RandomFloat(float a, float b);

}  // namespace engine
