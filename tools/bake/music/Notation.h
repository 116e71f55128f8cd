#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Song.h"

/// The two ways of writing a line of music. Whatever is malformed throws `std::runtime_error`.
namespace bake {

inline constexpr int kStepsPerBar = 16;

using Words = std::vector<std::string>;

struct Chord {
    int root = 0;
    std::vector<int> intervals;  ///< Third, fifth and seventh; then any ninth.
    bool triad = false;          ///< The seventh is only there for bass lines.
};

/// A section's chords, one for each half bar.
using Harmony = std::vector<Chord>;

/// From a name such as "c4", "f#2" or "bb5".
int ReadKey(const std::string& name);
Harmony ReadHarmony(const Words& bars);
/// The key of a drum such as "kick"; nothing for any other name.
std::optional<int> DrumKey(const std::string& name);

/// Notes with lengths, repeated to fill `steps`.
std::vector<Note> ReadMelody(const Words& words, int steps);
/// One sign for each sixteenth, following the harmony and repeated to fill it.
std::vector<Note> ReadGroove(const Words& bars, const Harmony& harmony, int lowest);
std::vector<Note> ReadDrum(const Words& bars, int key, int steps);

}  // namespace bake
