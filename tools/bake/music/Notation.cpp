/*
 * Turns the words of a song into notes whose steps count from the start of their section. Grooves
 * and drums are grids: the bars are joined into one string of signs, and a callback picks the keys
 * for each struck sign, from the chord of that half bar or as one fixed drum key. Melodies spell
 * out keys and lengths instead. Both forms start over until the section is full.
 */
#include "Notation.h"

#include <map>
#include <sstream>
#include <stdexcept>

namespace bake {
namespace {

constexpr int kStepsPerChord = kStepsPerBar / 2;
constexpr int kAccent = 118, kPlain = 98, kGhost = 58;
/// The silence that ends a note, in sixteenths.
constexpr float kBreath = 0.25f, kGhostLength = 0.35f;

const std::map<std::string, Chord> kChordKinds{
    {"", {0, {4, 7, 10}, true}}, {"m", {0, {3, 7, 10}, true}}, {"sus", {0, {5, 7, 10}}},
    {"6", {0, {4, 7, 9}}},       {"7", {0, {4, 7, 10}}},       {"9", {0, {4, 7, 10, 14}}},
    {"m7", {0, {3, 7, 10}}},     {"m9", {0, {3, 7, 10, 14}}},  {"maj7", {0, {4, 7, 11}}},
    {"dim", {0, {3, 6, 9}}},
};

const std::map<std::string, int> kDrums{
    {"kick", 36},  {"stick", 37}, {"snare", 38},   {"clap", 39},   {"hat", 42},        {"floortom", 43},
    {"open", 46},  {"tom", 47},   {"crash", 49},   {"ride", 51},   {"tambourine", 54}, {"cowbell", 56},
    {"conga", 63}, {"tumba", 64}, {"timbale", 65}, {"shaker", 70},
};

// An empty text gives no pieces, and a separator at the very end adds no empty one.
Words Split(const std::string& text, char separator) {
    Words pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);) pieces.push_back(piece);
    return pieces;
}

/// Takes a letter and any sharp or flat off the front of `name`, and returns their semitones above C.
int TakePitch(std::string& name) {
    // The position in this string is the semitone, with blanks for the black keys: "g" is found at
    // 7.
    const std::size_t semitones = std::string_view("c d ef g a b").find(std::tolower(name[0]));
    if (semitones == std::string_view::npos) throw std::runtime_error("no such note: " + name);
    const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    name.erase(0, accidental == 0 ? 1 : 2);
    return static_cast<int>(semitones) + accidental;
}

Chord ReadChord(std::string name) {
    const int root = TakePitch(name);
    if (!kChordKinds.contains(name)) throw std::runtime_error("no such kind of chord: " + name);
    Chord chord = kChordKinds.at(name);
    chord.root = root;
    return chord;
}

int InOctave(int pitch, int lowest) {
    // The remainder of a negative number is negative in C++, hence the second one. Pitch 0 with
    // lowest 40 gives -4, then 8, so the key is 48.
    return lowest + ((pitch - lowest) % 12 + 12) % 12;
}

/// Every chord is folded into the same octave, so the voices move little from one to the next.
std::vector<int> Voicing(const Chord& chord, int lowest) {
    // A triad drops its seventh, and any chord left with fewer than four notes gains its root. So
    // "m" sounds 3, 7 and 0, "m7" sounds 3, 7, 10 and 0, but "m9" already has four and goes
    // without a root.
    std::vector<int> intervals = chord.intervals;
    if (chord.triad) intervals.pop_back();
    if (intervals.size() < 4) intervals.push_back(0);
    for (int& interval : intervals) interval = InOctave(chord.root + interval, lowest);
    return intervals;
}

// Signs 3, 5 and 7 follow the kind of chord, while 2, 4, 6 and 8 are fixed distances from the
// root. Only full chords are folded into the octave; single notes may climb above it. '>' leads in
// from a semitone below the next root, which can be `lowest - 1`.
std::vector<int> KeysOf(char sign, const Chord& chord, const Chord& next, int lowest) {
    const int root = InOctave(chord.root, lowest);
    switch (sign) {
        case 'X':
        case 'x':
        case 'o': return Voicing(chord, lowest);
        case '1':
        case ',': return {root};
        case '2': return {root + 2};
        case '3': return {root + chord.intervals[0]};
        case '4': return {root + 5};
        case '5': return {root + chord.intervals[1]};
        case '6': return {root + 9};
        case '7': return {root + chord.intervals[2]};
        case '8': return {root + 12};
        case '>': return {InOctave(next.root, lowest) - 1};
        default: throw std::runtime_error(std::string("no such sign: ") + sign);
    }
}

/// Calls `keysAt(sign, step)` for each sign that strikes.
template <class KeysAt>
std::vector<Note> ReadGrid(const Words& bars, int steps, KeysAt keysAt) {
    std::string signs;
    for (const std::string& bar : bars) {
        if (bar.size() != kStepsPerBar) throw std::runtime_error("not 16 signs: " + bar);
        signs += bar;
    }
    if (signs.empty()) throw std::runtime_error("no bars");
    // The pattern wraps, so a '-' that opens it prolongs the last note of the previous pass. Past
    // the section's end everything reads as a rest, which also stops the search for held signs.
    const auto signAt = [&](int step) { return step < steps ? signs[step % signs.size()] : '.'; };

    std::vector<Note> notes;
    for (int step = 0; step < steps; ++step) {
        const char sign = signAt(step);
        if (sign == '.' || sign == '-') continue;
        int held = 1;
        while (signAt(step + held) == '-') ++held;
        // Ghost notes have a fixed short length however long they are held; others last their
        // sixteenths less the breath, so "x--" gives 2.75.
        const bool ghost = sign == 'o' || sign == ',';
        const int velocity = ghost ? kGhost : sign == 'X' ? kAccent : kPlain;
        for (const int key : keysAt(sign, step))
            notes.push_back({static_cast<float>(step), ghost ? kGhostLength : held - kBreath, key, velocity});
    }
    return notes;
}

}  // namespace

int ReadKey(const std::string& name) {
    std::string octave = name;
    const int pitch = TakePitch(octave);
    if (octave.size() != 1 || !std::isdigit(octave[0])) throw std::runtime_error("no octave in " + name);
    // MIDI puts c4 at 60: 12 * (4 + 1) + 0.
    return 12 * (octave[0] - '0' + 1) + pitch;
}

Harmony ReadHarmony(const Words& bars) {
    Harmony harmony;
    for (const std::string& bar : bars) {
        // A bar without a comma is a single piece, both front and back, so its chord fills both
        // halves.
        const Words halves = Split(bar, ',');
        harmony.push_back(ReadChord(halves.front()));
        harmony.push_back(ReadChord(halves.back()));
    }
    return harmony;
}

std::optional<int> DrumKey(const std::string& name) {
    const auto drum = kDrums.find(name);
    return drum == kDrums.end() ? std::nullopt : std::optional(drum->second);
}

std::vector<Note> ReadMelody(const Words& words, int steps) {
    std::vector<Note> notes;
    // The length lives outside the passes because a word without one takes over the last given: in
    // "c4:4 d4" both notes last 4.
    for (int step = 0, length = 1; step < steps;) {
        int bar = step;
        // Runs at every "|" and at the end of each pass, so the words must not finish with a "|".
        // It also rejects an empty line as a bar of 0, which would otherwise repeat forever.
        const auto endBar = [&] {
            if (step - bar != kStepsPerBar)
                throw std::runtime_error("a bar of " + std::to_string(step - bar));
            bar = step;
        };
        for (const std::string& word : words) {
            if (word == "|") {
                endBar();
                continue;
            }
            const Words pieces = Split(word, ':');
            if (pieces.size() > 1) length = std::stoi(pieces[1]);
            // Notes on a beat or longer than an eighth are played a little stronger.
            const int velocity = kPlain + (step % 4 == 0 || length > 2 ? 8 : 0);
            for (const std::string& key : Split(pieces[0], '+')) {
                // The last pass may run beyond the section; notes that would start there are
                // dropped.
                if (key != "r" && step < steps)
                    notes.push_back({static_cast<float>(step), length - kBreath, ReadKey(key), velocity});
            }
            step += length;
        }
        endBar();
    }
    return notes;
}

std::vector<Note> ReadGroove(const Words& bars, const Harmony& harmony, int lowest) {
    return ReadGrid(bars, harmony.size() * kStepsPerChord, [&](char sign, int step) {
        const std::size_t half = step / kStepsPerChord;
        // The last half bar leads back to the section's first chord, whatever section follows.
        return KeysOf(sign, harmony[half], harmony[(half + 1) % harmony.size()], lowest);
    });
}

std::vector<Note> ReadDrum(const Words& bars, int key, int steps) {
    // Every striking sign hits the same key; the sign only sets the strength and length.
    return ReadGrid(bars, steps, [key](char, int) { return std::vector{key}; });
}

}  // namespace bake
