/*
 * Plays the game by script inside a benchmark and measures its frames. The constructor of Game
 * writes the starting slots and loads a scene through the same script path that later runs use.
 * TimeFrames swaps the driver's frame function for a timed one while a script plays, so every
 * frame that the script causes is recorded. Report and LogFrames then take those lists, all in
 * milliseconds.
 */
#include "Game.h"

#include <fmt/core.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>

#include "Script.h"
#include "content/scenes/Scenes.h"
#include "game/common/Slots.h"
#include "game/frontend/Launch.h"

namespace bench {

void Once(benchmark::internal::Benchmark* benchmark) {
    // With manual time the library measures nothing itself: the benchmark must call
    // SetIterationTime, which Report does.
    benchmark->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
}

double Time(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double ThreadTime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    // Two seconds and 500,000,000 nanoseconds give 2500. Only the difference of two readings is of
    // use.
    return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
}

double Median(std::vector<double> values) {
    // Puts just the middle element in its place, which is cheaper than a full sort. Four values
    // give the one at index 2, the upper of the middle two. The list must not be empty.
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

void Report(benchmark::State& state, std::vector<double> milliseconds) {
    std::sort(milliseconds.begin(), milliseconds.end());
    // The library wants seconds.
    state.SetIterationTime(milliseconds[milliseconds.size() / 2] / 1000);
    // With 500 values this is index 475; with 7 it is index 6, the same as the worst.
    state.counters["p95_ms"] = milliseconds[milliseconds.size() * 95 / 100];
    state.counters["worst_ms"] = milliseconds.back();
}

void LogFrames(const std::string& run, const std::vector<double>& milliseconds,
               const std::vector<double>& threadMilliseconds) {
    if (frameLog.empty()) return;
    // Appends, because each benchmark opens the log anew.
    std::ofstream log{frameLog, std::ios::app};
    for (std::size_t i = 0; i < milliseconds.size(); ++i) {
        log << fmt::format("{} {} {:.2f}", run, i + 1, milliseconds[i]);
        if (i < threadMilliseconds.size()) log << fmt::format(" {:.2f}", threadMilliseconds[i]);
        log << '\n';
    }
}

// The order of the members matters: home is built before app, so the folder exists when the engine
// gets its settings.
Game::Game(int streak, int scene, bool unlocked) : app(home.Settle({})) {
    using namespace game::slots;
    content::DefineScenes(app.scene);
    // The slot lines must come before the start line, or Script refuses the text.
    std::string start = fmt::format("slot {} 1\nslot {} {}\n", kTutorialDone, kStartingStreak, streak);
    for (int slot = kFirstUnlock; unlocked && slot <= kLastUnlock; ++slot) {
        if (slot != kSkeetball) start += fmt::format("slot {} 2\n", slot);
    }
    // Otherwise the stored streak is applied only once in a process.
    game::ForgetEarlierLaunches();
    Play(start + fmt::format("start {}\nwait 1", scene));
}

void Game::Play(const std::string& script) {
    // The whole text is parsed before the first step runs, so a malformed line throws before any
    // frame.
    std::istringstream text{script};
    playtest::Script{text}.Run(driver_);
}

std::vector<double> Game::TimeFrames(const std::string& script, bool draw) {
    // The first drawn frame opens the surface and compiles the shaders.
    app.RunFrame(draw);
    std::vector<double> times;
    // Cleared so that index i means the same frame here and in the returned list.
    threadTimes.clear();
    const auto untimed = std::exchange(driver_.runFrame, [&] {
        const double start = ThreadTime();
        times.push_back(Time([&] { app.RunFrame(draw); }));
        threadTimes.push_back(ThreadTime() - start);
    });
    Play(script);
    driver_.runFrame = untimed;
    return times;
}

}  // namespace bench
