#pragma once

#include <array>

#include "Signal.h"

namespace bake {

/// The first three resonances of a man's mouth, in hertz.
using Vowel = std::array<float, 3>;

inline constexpr Vowel kAh{760, 1180, 2550};
inline constexpr Vowel kEh{570, 1800, 2520};
inline constexpr Vowel kEe{330, 2150, 2850};
inline constexpr Vowel kOh{520, 880, 2450};
inline constexpr Vowel kOo{340, 760, 2300};
inline constexpr Vowel kUh{620, 1220, 2450};

/// One breath of one person.
struct Call {
    Vowel from, to;       ///< The mouth moves from one to the other in the first third.
    Curve hz;             ///< The pitch.
    Curve level;          ///< The call ends at its last point.
    float throat = 1;     ///< Scales the resonances: about 1.17 for a woman.
    float breath = 0.3f;  ///< Noise against tone.
};

Signal Voiced(Dice& dice, const Call& call);

}  // namespace bake
