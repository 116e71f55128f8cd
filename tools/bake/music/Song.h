#pragma once

#include <istream>
#include <string>
#include <vector>

namespace bake {

struct Note {
    float step;    ///< In sixteenths from the start of the song.
    float length;  ///< In sixteenths.
    int key;       ///< MIDI: 60 is middle C.
    int velocity;
};

/// One player.
struct Part {
    std::string name;
    int program = 0;  ///< General MIDI, from 0; for the part named "drums", the kit.
    int lowest = 0;   ///< Roots and chords lie in the octave from this key up.
    float level = 0;  ///< In decibels against the other parts, whatever the instrument's own loudness.
    int pan = 0;      ///< -64 left to 63 right.
    std::vector<Note> notes;

    bool IsDrums() const { return name == "drums"; }
};

struct Song {
    float tempo = 120;
    float swing = 0;  ///< How late every second sixteenth comes, as a share of a sixteenth.
    int steps = 0;
    std::vector<Part> parts;
};

/// Reads the notation that songs/README.md describes. Throws `std::runtime_error` with the faulty line.
Song ReadSong(std::istream& text);

}  // namespace bake
