/*
 * Registers the benchmarks and runs them through Google Benchmark. Most build a Game of their own,
 * play it to the point of interest untimed, and pass the times of what follows to Report. Launch
 * instead starts this same program as a child with a private option, which main catches before the
 * library sees any arguments.
 */
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "Game.h"
#include "content/scenes/Scenes.h"

namespace bench {
namespace {

/// Makes this program start the game as `rimshot` does, draw one frame and leave.
constexpr const char* kFirstFrameOption = "--first-frame";

/// A line of /proc/self/status, in MiB.
double Memory(const std::string& field) {
    // Reads word by word up to the field's name, and the number after it is the value in KiB:
    // 204800 gives 200. If the field is not found, the stream has already failed and the result is
    // 0.
    std::ifstream status{"/proc/self/status"};
    double kibibytes = 0;
    for (std::string word; status >> word && word != field;) {
    }
    status >> kibibytes;
    return kibibytes / 1024;
}

void WholeRun(benchmark::State& state, bool draw) {
    for ([[maybe_unused]] auto once : state) {
        Game game{static_cast<int>(state.range(0))};
        // The constants begin and end with a line break, so joining them with "wait 6" still gives
        // one step to a line.
        const std::vector<double> frames = game.TimeFrames(kDunk + "wait 6" + kWatchReplay, draw);
        LogFrames(fmt::format("WholeRun/{}/streak:{}", draw ? "drawn" : "undrawn", state.range(0)), frames,
                  game.threadTimes);
        Report(state, frames);
        state.counters["this_thread_ms"] = Median(game.threadTimes);
        // The high-water mark belongs to the process, so it also covers the benchmarks that ran
        // before this one.
        state.counters["peak_MiB"] = Memory("VmHWM:");
        if (draw) state.counters["unprepared_looks"] = game.app.UnpreparedLooks();
    }
}

/// Five seconds of a run from the start button, undrawn, on a new player's court: the web bench runs the same
/// in the page (tools/web/bench.mjs) and sets the two side by side.
void FramesOfARun(benchmark::State& state) {
    for ([[maybe_unused]] auto once : state) {
        Game game{0, 2, false};
        // Played outside TimeFrames, so the tap and the first half second stay out of the figures.
        game.Play("tap @startButton\nwait 0.5");
        Report(state, game.TimeFrames("wait 5", false));
    }
}

/// Drawn: every frame is drawn, as in a window; otherwise only the pictures that the video takes.
void Capture(benchmark::State& state, bool drawn) {
    for ([[maybe_unused]] auto once : state) {
        Game game{30};
        // Gets as far as the recorder playing, so that only the capture itself is timed below.
        game.Play(kDunk + R"(
            wait 6
            tap @replayButton
            tap @videoButton
            tap @videoStart
            tap @videoSkip
            until recorder == playing within 2)");
        std::vector<double> frames;
        const double total =
            Time([&] { frames = game.TimeFrames("until recorder == paused within 20", drawn); });
        // Counts 60 frames to a second of play: 600 frames are 10,000 ms, and if they took 2,500
        // ms the result is 4.
        state.counters["times_real_time"] = static_cast<double>(frames.size()) * 1000 / 60 / total;
        LogFrames(fmt::format("Capture/{}", drawn ? "drawn" : "undrawn"), frames, game.threadTimes);
        Report(state, frames);
    }
}

void Restart(benchmark::State& state) {
    constexpr int kWarmUp = 20, kRestarts = 500;
    for ([[maybe_unused]] auto once : state) {
        Game game{100};
        std::vector<double> times;
        double settled = 0;
        for (int i = -kWarmUp; i < kRestarts; ++i) {
            // Rounds below zero are the warm-up. The memory is first read after those 20, so the
            // growth covers the 500 restarts that follow.
            if (i == 0) settled = Memory("VmRSS:");
            // The frame that loads, and the new court's first.
            times.push_back(Time([&] {
                game.app.scene.Reload();
                game.app.RunFrame();
                game.app.RunFrame();
            }));
            // Lets the new court run a little between restarts, outside the timed part.
            game.Play("wait 0.05");
        }
        state.counters["growth_MiB"] = Memory("VmRSS:") - settled;
        Report(state, times);
    }
}

[[noreturn]] void DrawFirstFrame() {
    engine::Engine app{{}};
    content::DefineScenes(app.scene);
    app.scene.LoadNow(0);
    app.RunFrame(true);
    // Leaves without running destructors or exit handlers, so the parent's time does not include
    // an orderly shutdown. The status of 0 tells the parent that the frame was drawn.
    _exit(0);
}

void Launch(benchmark::State& state) {
    for ([[maybe_unused]] auto once : state) {
        std::vector<double> times(7);
        for (double& time : times) {
            // Starts as a failure, so a child that could not be spawned is reported like one that
            // crashed or returned an error.
            int status = -1;
            time = Time([&] {
                // Kept in strings because the argument array needs writable characters; the null
                // pointer ends the array.
                std::string program = "/proc/self/exe", option = kFirstFrameOption;
                char* arguments[] = {program.data(), option.data(), nullptr};
                pid_t child = 0;
                if (posix_spawn(&child, arguments[0], nullptr, nullptr, arguments, environ) == 0) {
                    // The time runs until the child has ended, so it covers loading, one drawn
                    // frame and leaving.
                    waitpid(child, &status, 0);
                }
            });
            if (status != 0) state.SkipWithError("the game did not start");
        }
        Report(state, times);
    }
}

BENCHMARK_CAPTURE(WholeRun, undrawn, false)->Apply(Once)->ArgName("streak")->Arg(0)->Arg(100);
BENCHMARK_CAPTURE(WholeRun, drawn, true)->Apply(Once)->ArgName("streak")->Arg(0)->Arg(100);
BENCHMARK_CAPTURE(Capture, undrawn, false)->Apply(Once);
BENCHMARK_CAPTURE(Capture, drawn, true)->Apply(Once);
BENCHMARK(FramesOfARun)->Apply(Once);
BENCHMARK(Restart)->Apply(Once);
BENCHMARK(Launch)->Apply(Once);

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
    // Never returns when the option matches, so a child runs no benchmarks.
    if (argc == 2 && std::string_view{argv[1]} == bench::kFirstFrameOption) bench::DrawFirstFrame();
    constexpr std::string_view kFrameLog = "--frame-log=";
    for (int i = 1; i < argc; ++i) {
        if (!std::string_view{argv[i]}.starts_with(kFrameLog)) continue;
        bench::frameLog = argv[i] + kFrameLog.size();
        // LogFrames only appends, so the lines of an earlier run have to go first.
        std::remove(bench::frameLog.c_str());
        // Closes the gap, moving the null pointer at argv[argc] along with the rest. With three
        // arguments and the option second, the third becomes the second and argc drops to 2. Left
        // in place, the option would be reported as unrecognized below.
        std::copy(argv + i + 1, argv + argc + 1, argv + i);
        --argc;
        break;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
