/*
 * Turns a script into a flat list of steps, then runs them in order. Each word that starts a line
 * has a function that takes its arguments from Words while parsing and returns a closure for the
 * driver. Mistakes in the text therefore show before anything is played, while places and values
 * are looked up only as their step runs. Both phases add the line's number and text to an error.
 */
#include "Script.h"

#include <fmt/core.h>

#include <limits>
#include <map>

#include "Condition.h"
#include "Driver.h"
#include "Escape.h"
#include "Failure.h"
#include "Place.h"
#include "Words.h"
#include "game/common/Slots.h"

namespace playtest {
namespace {

using Step = std::function<void(Driver&)>;

constexpr int kLastScene = 3;
constexpr int kMaxRepeats = 100'000;

int TakeFinger(Words& words) {
    return words.TakeInt("the finger", 1, Driver::kFingers);
}

int TakeMouseButton(Words& words) {
    return words.TakeInt("the button", 0, engine::InputDevice::kButtons - 1);
}

Place TakePlace(Words& words) {
    // Parses the text only. The steps ask for Pixels when they run, so a landmark is touched where
    // it is by then.
    return Place{words.Take("a place")};
}

Step Slot(Words& words) {
    // The arguments are taken in separate statements because each call consumes the next words,
    // and the order must match the script's.
    const int slot = words.TakeInt("the slot", 0, game::slots::kCount - 1);
    const int value =
        words.TakeInt("the value", std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    return [=](Driver& driver) {
        driver.app.preferences.SetInt(game::slots::Key(slot), value);
        driver.app.preferences.Save();
    };
}

Step Start(Words& words) {
    return [scene = words.TakeInt("the scene", 0, kLastScene)](Driver& driver) {
        driver.app.scene.LoadNow(scene);
        driver.RunFrames();
    };
}

Step Wait(Words& words) {
    return [frames = words.TakeFrames()](Driver& driver) { driver.RunFrames(frames); };
}

Step Until(Words& words) {
    const Condition condition{words};
    words.Expect("within");
    return [condition, frames = words.TakeFrames()](Driver& driver) {
        // Tested before each frame, so a condition that already holds costs none. After the last
        // frame Require tests once more and throws with the value seen.
        for (int i = 0; i < frames && !condition.Holds(); ++i) driver.RunFrames();
        condition.Require();
    };
}

Step Expect(Words& words) {
    return [condition = Condition{words}](Driver&) { condition.Require(); };
}

Step Print(Words& words) {
    std::vector<Value> values;
    // Takes at least one value, so a bare "print" is an error.
    do {
        values.push_back(FindValue(words.Take("a value")));
    } while (!words.AtEnd());
    return [values](Driver&) {
        for (const Value& value : values) fmt::print("{}={}\n", value.name, value.read());
        // Shows the values at once, even when the output goes to a pipe or a file.
        std::fflush(stdout);
    };
}

Step Down(Words& words) {
    const int finger = TakeFinger(words);
    return [finger, place = TakePlace(words)](Driver& driver) { driver.Down(finger, place.Pixels()); };
}

Step Up(Words& words) {
    return [finger = TakeFinger(words)](Driver& driver) { driver.Up(finger); };
}

Step Cancel(Words& words) {
    return [finger = TakeFinger(words)](Driver& driver) { driver.Up(finger, true); };
}

Step Move(Words& words) {
    std::vector<std::pair<int, Place>> goals;
    // Reads pairs until "over", as in "move 1 0.2,0.5 mouse 0.8,0.5 over 1".
    do {
        const int finger = words.TakeIf("mouse") ? Driver::kMouse : TakeFinger(words);
        goals.emplace_back(finger, TakePlace(words));
    } while (!words.TakeIf("over"));
    return [goals, frames = words.TakeFrames()](Driver& driver) {
        std::vector<Driver::Slide> slides;
        // The goals are fixed before the first frame of the move; one that moves meanwhile is not
        // followed.
        for (const auto& [finger, place] : goals) slides.push_back({finger, place.Pixels()});
        driver.Move(slides, frames);
    };
}

Step Tap(Words& words) {
    return [place = TakePlace(words)](Driver& driver) { driver.Tap(place.Pixels()); };
}

Step Press(Words& words) {
    const int button = TakeMouseButton(words);
    return [button, place = TakePlace(words)](Driver& driver) { driver.PressMouse(button, place.Pixels()); };
}

Step Release(Words& words) {
    return [button = TakeMouseButton(words)](Driver& driver) { driver.ReleaseMouse(button); };
}

Step Key(Words& words) {
    const std::string key = words.Take("the key");
    // The cast matters: isalnum is undefined for negative values, which a plain char can hold.
    if (key.size() != 1 || std::isalnum(static_cast<unsigned char>(key[0])) == 0) {
        throw Malformed("a key is one letter or digit");
    }
    return [key = static_cast<char>(std::tolower(key[0]))](Driver& driver) { driver.Key(key); };
}

Step Shot(Words& words) {
    return [path = words.Take("the file")](Driver& driver) {
        if (!driver.app.SaveScreenshot(path)) throw Failure("the file cannot be written");
    };
}

Step Monkey(Words& words) {
    return [frames = words.TakeFrames()](Driver& driver) { driver.Monkey(frames); };
}

Step Escape(Words&) {
    // The function already has the signature of a Step. It takes no words, so any that follow are
    // refused by the constructor.
    return EscapeToNewCourt;
}

Step ParseStep(Words& words) {
    // A new word needs a function above and an entry here. "repeat" and "end" are missing because
    // the constructor handles them itself.
    static const std::map<std::string, Step (*)(Words&)> kVerbs{
        {"slot", Slot},     {"start", Start},     {"wait", Wait}, {"until", Until}, {"expect", Expect},
        {"print", Print},   {"down", Down},       {"up", Up},     {"move", Move},   {"tap", Tap},
        {"press", Press},   {"release", Release}, {"key", Key},   {"shot", Shot},   {"monkey", Monkey},
        {"escape", Escape}, {"cancel", Cancel}};
    const std::string verb = words.Take("a word");
    const auto found = kVerbs.find(verb);
    if (found == kVerbs.end()) throw Malformed(fmt::format("\"{}\" is not a word that starts a line", verb));
    return found->second(words);
}

}  // namespace

// Repeats are unrolled while reading, so Run needs no loops or jumps. The list called repeats
// works as a stack of those still open, the innermost last.
Script::Script(std::istream& text) {
    struct Repeat {
        int line;
        // The index in lines_ where the body begins.
        std::size_t firstStep;
        int times;
    };
    std::vector<Repeat> repeats;
    bool started = false;

    std::string line;
    for (int number = 1; std::getline(text, line); ++number) {
        try {
            Words words{line};
            if (words.AtEnd()) continue;
            if (words.TakeIf("repeat")) {
                repeats.push_back({number, lines_.size(), words.TakeInt("the count", 1, kMaxRepeats)});
            } else if (words.TakeIf("end")) {
                if (repeats.empty()) throw Malformed("nothing is being repeated");
                // A copy, because inserting a vector's own elements into itself through its
                // iterators is not allowed.
                const std::vector<Line> body(
                    lines_.begin() + static_cast<std::ptrdiff_t>(repeats.back().firstStep), lines_.end());
                // Starts at 1 because the body is already in the list once. An inner repeat is
                // unrolled before the outer one closes: a tap and a wait repeated 3 times make 4
                // steps, and an outer count of 2 makes 8.
                for (int i = 1; i < repeats.back().times; ++i)
                    lines_.insert(lines_.end(), body.begin(), body.end());
                repeats.pop_back();
            } else {
                // Looks through a fresh Words, because ParseStep still needs to take the first
                // word from the other one.
                if (started && Words{line}.TakeIf("slot"))
                    throw Malformed("slots are stored before the start");
                started |= Words{line}.TakeIf("start");
                // Copies made by a repeat keep this number and text, so a failure in any round
                // points to the line as written.
                lines_.push_back({number, line, ParseStep(words)});
            }
            // Reached by all three branches, so "repeat" and "end" refuse extra words too.
            if (!words.AtEnd()) throw Malformed(fmt::format("\"{}\" is one word too many", words.Take({})));
        } catch (const Malformed& error) {
            throw Malformed(fmt::format("line {}: {}: {}", number, line, error.what()));
        }
    }
    // Names the innermost repeat that is still open.
    if (!repeats.empty()) throw Malformed(fmt::format("line {}: the repeat has no end", repeats.back().line));
}

void Script::Run(Driver& driver) const {
    for (const Line& line : lines_) {
        try {
            line.run(driver);
        } catch (const std::exception& error) {
            // The first failure ends the run, and whatever the step threw becomes a Failure that
            // names its line.
            throw Failure(fmt::format("line {}: {}: {}", line.number, line.text, error.what()));
        }
    }
}

}  // namespace playtest
