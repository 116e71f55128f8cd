#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>

#include "Driver.h"
#include "Script.h"
#include "content/scenes/Scenes.h"
#include "game/frontend/Launch.h"

namespace engine {
namespace {

/// A spinning dunk over the fairground, the blast, and the start of the replay.
constexpr const char* kRun = R"(
    slot 4 1
    slot 30 20
    slot 8 2
    slot 9 2
    slot 14 2
    slot 15 2
    start 2
    tap @startButton
    until toRim < 60 within 8
    down 1 0.5,0.5
    wait 0.4
    up 1
    wait 0.5
    down 1 @athlete
    move 1 0.8,0.5 over 0.2
    up 1
    until exploded == 1 within 20
    wait 1
    tap @replayButton
    tap @playButton
    wait 1
)";

template <class T>
void Mix(std::size_t& hash, const T& value) {
    hash = hash * 31 + std::hash<std::string_view>{}({reinterpret_cast<const char*>(&value), sizeof value});
}

/// Of every object's pose in every frame.
std::size_t Fingerprint(std::uint64_t seed, bool drawn) {
    Engine app{{.width = 160, .height = 90, .seed = seed}};
    content::DefineScenes(app.scene);
    std::size_t hash = 0;
    playtest::Driver driver{app};
    driver.runFrame = [&] {
        app.RunFrame(drawn);
        for (const auto& object : app.scene.Objects()) {
            Mix(hash, object->IsActive());
            Mix(hash, object->LocalPosition());
            Mix(hash, object->LocalRotation());
        }
    };
    std::istringstream text{kRun};
    playtest::Script{text}.Run(driver);
    return hash;
}

/// Each run gets a process of its own, so that what is made once per process is made again, and starts as a
/// launch does, whatever earlier tests left in the statics.
std::size_t FingerprintOfALaunch(std::uint64_t seed, bool drawn) {
    int ends[2];
    EXPECT_EQ(pipe(ends), 0);
    const pid_t child = fork();
    if (child == 0) {
        [&]() noexcept {
            game::ForgetEarlierLaunches();
            const std::size_t hash = Fingerprint(seed, drawn);
            _exit(write(ends[1], &hash, sizeof hash) < 0);
        }();
    }
    close(ends[1]);
    std::size_t hash = 0;
    EXPECT_GT(read(ends[0], &hash, sizeof hash), 0) << "the run failed";
    close(ends[0]);
    waitpid(child, nullptr, 0);
    return hash;
}

TEST(Repeatability, ASeedAndAScriptGiveTheSameRunBitForBitDrawnOrNot) {
    const std::size_t undrawn = FingerprintOfALaunch(1, false);
    EXPECT_EQ(FingerprintOfALaunch(1, true), undrawn);
    EXPECT_NE(FingerprintOfALaunch(2, false), undrawn);
}

}  // namespace
}  // namespace engine
