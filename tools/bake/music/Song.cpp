/*
 * Reads a song line by line, keeping each section as words until a `play` line turns them into
 * notes and appends these to the parts at the song's current end. Parts and sections must
 * therefore be defined before the `play` that uses them, and changing a section later leaves what
 * was already played as it is. Lines inside a section are also parsed once when they are read,
 * purely to find faults early.
 */
#include "Song.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>

#include "Notation.h"

namespace bake {
namespace {

struct Section {
    Harmony harmony;
    std::map<std::string, Words> lines;  ///< By the name of a part or a drum.
    std::map<std::string, Words> fills;  ///< One bar for a drum, in place of its last.

    int Steps() const { return static_cast<int>(harmony.size()) * kStepsPerBar / 2; }
};

class Reader {
public:
    Song Read(std::istream& text) {
        int number = 0;
        for (std::string line; std::getline(text, line);) {
            ++number;
            std::istringstream stream(line);
            const Words words{std::istream_iterator<std::string>(stream), {}};
            try {
                // The mark must be a word of its own: "# text" is a comment, but "#text" is taken
                // as a command.
                if (!words.empty() && words[0] != "#") Take(words[0], {words.begin() + 1, words.end()});
            } catch (const std::exception& error) {
                throw std::runtime_error("line " + std::to_string(number) + ": " + error.what());
            }
        }
        if (song_.steps == 0) throw std::runtime_error("nothing is played");
        return song_;
    }

private:
    // Missing or malformed words throw from `at`, `stoi` or `stof`, and `Read` adds the line
    // number.
    void Take(const std::string& word, const Words& rest) {
        if (word == "tempo") {
            song_.tempo = std::stof(rest.at(0));
        } else if (word == "swing") {
            song_.swing = std::stof(rest.at(0));
        } else if (word == "part") {
            song_.parts.push_back({rest.at(0), std::stoi(rest.at(1)), ReadKey(rest.at(2)),
                                   std::stof(rest.at(3)), std::stoi(rest.at(4))});
        } else if (word == "kit") {
            song_.parts.push_back({.name = "drums", .program = std::stoi(rest.at(0))});
        } else if (word == "section") {
            section_ = &sections_[rest.at(0)];
            // The third word names a section to copy, and the second is not looked at. With the
            // name alone, an existing section is reopened with its contents kept.
            if (rest.size() > 1) *section_ = SectionNamed(rest.at(2));
        } else if (word == "play") {
            for (const std::string& name : rest) Play(SectionNamed(name));
        } else if (section_) {
            TakeInSection(word, rest);
        } else {
            throw std::runtime_error(word + " is outside any section");
        }
    }

    void TakeInSection(const std::string& word, const Words& rest) {
        if (word == "chords") {
            // Grooves are stored as signs, so a copied section given new chords plays its old
            // grooves over the new harmony.
            section_->harmony = ReadHarmony(rest);
        } else if (word == "without") {
            for (const std::string& name : rest) section_->lines.erase(name);
        } else if (word == "fill") {
            section_->fills[rest.at(0)] = {rest.at(1)};
        } else if (word == "|") {
            // Continues the line named last, which must exist in this section. The "|" is stored
            // as well, since `ReadMelody` checks the bar before it there.
            Words& melody = section_->lines.at(lastLine_);
            melody.push_back(word);
            melody.insert(melody.end(), rest.begin(), rest.end());
            NotesOf(*section_, lastLine_);
        } else {
            section_->lines[lastLine_ = word] = rest;
            NotesOf(*section_, word);  // So that a fault is reported with its own line.
        }
    }

    const Section& SectionNamed(const std::string& name) const {
        if (!sections_.contains(name)) throw std::runtime_error("no such section: " + name);
        return sections_.at(name);
    }

    Part& PartFor(const std::string& name) {
        // All drum names share the one part called "drums".
        const auto part = std::ranges::find(song_.parts, DrumKey(name) ? "drums" : name, &Part::name);
        if (part == song_.parts.end()) throw std::runtime_error("no part plays " + name);
        return *part;
    }

    std::vector<Note> NotesOf(const Section& section, const std::string& name) {
        const Words& words = section.lines.at(name);
        if (const std::optional<int> key = DrumKey(name)) return ReadDrum(words, *key, section.Steps());
        // "doubles lead -12" plays the notes of the line "lead" an octave lower. That line is
        // looked up in the same section, so it must come first.
        if (words.at(0) == "doubles") {
            std::vector<Note> notes = NotesOf(section, words.at(1));
            for (Note& note : notes) note.key += std::stoi(words.at(2));
            return notes;
        }
        // Only the first word decides, so a melody has to give its first note a length, as in
        // "c4:4".
        if (words[0].find(':') != std::string::npos) return ReadMelody(words, section.Steps());
        return ReadGroove(words, section.harmony, PartFor(name).lowest);
    }

    void Play(const Section& section) {
        // With four chords the section has 32 steps, and its last bar starts at step 16.
        const int lastBar = section.Steps() - kStepsPerBar;
        for (const auto& [name, words] : section.lines) {
            std::vector<Note> notes = NotesOf(section, name);
            // Makes room for the fill, which is added below even for a drum that has no line in
            // this section.
            if (section.fills.contains(name))
                std::erase_if(notes, [&](const Note& note) { return note.step >= lastBar; });
            Append(name, notes, 0);
        }
        for (const auto& [name, bar] : section.fills)
            Append(name, ReadDrum(bar, DrumKey(name).value(), kStepsPerBar), lastBar);
        // A cymbal marks where each section but the first begins.
        if (song_.steps > 0)
            Append("crash", ReadDrum({"x..............."}, *DrumKey("crash"), kStepsPerBar), 0);
        // Moved on only after everything is appended, because `Append` counts from the section's
        // start.
        song_.steps += section.Steps();
    }

    void Append(const std::string& name, const std::vector<Note>& notes, int offset) {
        for (Note note : notes) {
            note.step += song_.steps + offset;
            PartFor(name).notes.push_back(note);
        }
    }

    Song song_;
    std::map<std::string, Section> sections_;
    // Stays valid while sections are added, as a `std::map` does not move its elements.
    Section* section_ = nullptr;
    std::string lastLine_;
};

}  // namespace

Song ReadSong(std::istream& text) {
    return Reader().Read(text);
}

}  // namespace bake
