/*
 * Plays one touch script against the game from the command line and reports the result as the exit
 * code. The arguments become Options, from which Play reads the script, starts the engine and
 * hands a Driver to the script. Malformed ends in 2 and any other standard exception in 1, both
 * with a message on stderr; closing the window counts as success.
 */
#include <fmt/core.h>

#include <fstream>
#include <iostream>
#include <limits>
#include <optional>

#include "Driver.h"
#include "Failure.h"
#include "Home.h"
#include "Script.h"
#include "Words.h"
#include "content/scenes/Scenes.h"
#include "engine/audio/WavRecorder.h"
#include "engine/core/Log.h"

namespace playtest {
namespace {

constexpr const char* kUsage =
    "usage: playtest [--seed N] [--size WxH] [--safe-area L,T,R,B] [--home DIR] [--sound FILE.wav] "
    "[--window] "
    "[--log] SCRIPT";
constexpr int kMinSide = 64, kMaxSide = 8192;

struct Options {
    engine::EngineSettings settings{.title = "Rimshot playtest"};
    std::string home, sound, script;
    bool log = false;
};

Options ParseOptions(const std::vector<std::string>& arguments) {
    Options options;
    for (auto next = arguments.begin(); next != arguments.end(); ++next) {
        const std::string& word = *next;
        const auto value = [&] {
            // Moves the loop's own iterator, so the value is not read again as an option. The end
            // is tested here, before the loop could step past it.
            if (++next == arguments.end()) throw Malformed(word + " needs a value");
            return *next;
        };
        if (word == "--seed") {
            options.settings.seed = Words{value()}.TakeInt("the seed", 0, std::numeric_limits<int>::max());
        } else if (word == "--size") {
            std::string size = value();
            // With the x turned into a space, Words can split the size: 1280x720 gives the words
            // 1280 and 720.
            std::replace(size.begin(), size.end(), 'x', ' ');
            Words sides{size};
            options.settings.width = sides.TakeInt("the width", kMinSide, kMaxSide);
            options.settings.height = sides.TakeInt("the height", kMinSide, kMaxSide);
            if (!sides.AtEnd()) throw Malformed("a size is WxH");
        } else if (word == "--safe-area") {
            std::string insets = value();
            std::replace(insets.begin(), insets.end(), ',', ' ');
            Words sides{insets};
            auto& area = options.settings.safeArea;
            for (float* side : {&area.left, &area.top, &area.right, &area.bottom})
                *side = static_cast<float>(sides.TakeInt("an inset", 0, kMaxSide));
            if (!sides.AtEnd()) throw Malformed("a safe area is L,T,R,B");
        } else if (word == "--home") {
            options.home = value();
        } else if (word == "--sound") {
            options.sound = value();
        } else if (word == "--window") {
            options.settings.window = true;
        } else if (word == "--log") {
            options.log = true;
        } else if (word.starts_with("--") || !options.script.empty()) {
            // A single "-" does not start with "--", so it passes as the script and means standard
            // input. A second script is refused.
            throw Malformed(kUsage);
        } else {
            options.script = word;
        }
    }
    if (options.script.empty()) throw Malformed(kUsage);
    return options;
}

Script ReadScript(const std::string& path) {
    if (path == "-") return Script{std::cin};
    std::ifstream file{path};
    // Some systems open a directory without complaint and fail only on reading, so one read is
    // tried before the test. An empty file sets only the end mark and passes.
    file.peek();
    if (!file.is_open() || file.bad()) throw Malformed(path + " cannot be read");
    return Script{file};
}

void Play(const Options& options) {
    // Comes first, so that a malformed script ends the run before the home and the engine are set
    // up.
    const Script script = ReadScript(options.script);
    if (options.log) {
        // Set before the engine is made, so that debug lines logged during its start are printed
        // too.
        engine::SetLogListener([](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::debug) fmt::print(stderr, "log: {}\n", line);
        });
    }
    // Destruction runs in reverse order: the driver and the recorder go before the engine they
    // were given, and the home goes last.
    const Home home{options.home};
    engine::Engine app{home.Settle(options.settings)};
    content::DefineScenes(app.scene);
    std::optional<engine::WavRecorder> sound;
    if (!options.sound.empty()) sound.emplace(app.mixer, options.sound);

    Driver driver{app};
    // With a window, frames go on after the script until Quit is thrown; the loop has no other
    // normal end.
    try {
        script.Run(driver);
        while (options.settings.window) driver.RunFrames();
    } catch (const Quit&) {
        engine::Log("The window was closed");
    }
}

}  // namespace
}  // namespace playtest

int main(int argc, char** argv) {
    try {
        playtest::Play(playtest::ParseOptions({argv + 1, argv + argc}));
        return 0;
    } catch (const playtest::Malformed& error) {
        fmt::print(stderr, "playtest: {}\n", error.what());
        return 2;
    } catch (const std::exception& error) {
        fmt::print(stderr, "playtest: {}\n", error.what());
        return 1;
    }
}
