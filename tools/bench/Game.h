#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

#include "Driver.h"
#include "Home.h"

namespace bench {

/// For a benchmark that runs once and times its own parts.
void Once(benchmark::internal::Benchmark* benchmark);
/// How long `work` takes, in milliseconds.
double Time(const std::function<void()>& work);
/// The milliseconds of processor time that this thread has used so far.
double ThreadTime();
/// The middle one.
double Median(std::vector<double> values);
/// Reports the median as the benchmark's time, with the 95th percentile and the worst beside it.
void Report(benchmark::State& state, std::vector<double> milliseconds);

/// Given with `--frame-log=FILE`: `LogFrames` adds a line there for each frame, to find the slow ones by.
inline std::string frameLog;
/// Lines of `run`, the frame's number from 1, and its milliseconds in all and on this thread.
void LogFrames(const std::string& run, const std::vector<double>& milliseconds,
               const std::vector<double>& threadMilliseconds = {});

/// The whole game at 1280x720 with everything unlocked (or, not `unlocked`, as a new player who has done the
/// tutorial finds it), played by script, on the arena or on `scene`.
class Game {
public:
    explicit Game(int streak, int scene = 2, bool unlocked = true);

    void Play(const std::string& script);
    /// Plays the script and gives the milliseconds of each of its frames.
    std::vector<double> TimeFrames(const std::string& script, bool draw);

    /// Of each frame timed last, the processor time of this thread alone: a software renderer handles
    /// vertices here and fills pixels on others, and other programs' load hardly changes it.
    std::vector<double> threadTimes;

    playtest::Home home;
    engine::Engine app;

private:
    playtest::Driver driver_{app};
};

/// From standing to the hang.
inline const std::string kDunk = R"(
    tap @startButton
    until toRim < 60 within 10
    down 1 0.5,0.5
    wait 0.4
    up 1
    until athlete == hidden within 10
)";

/// Opens the replay and plays it to its end.
inline const std::string kWatchReplay = R"(
    tap @replayButton
    tap @playButton
    until recorder == paused within 20
)";

}  // namespace bench
