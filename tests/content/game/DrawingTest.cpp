#include <fmt/core.h>
#include <gtest/gtest.h>

#include <sstream>

#include "Driver.h"
#include "Home.h"
#include "Script.h"
#include "content/scenes/Scenes.h"
#include "game/common/Slots.h"
#include "game/impacts/Score.h"

namespace engine {
namespace {

/// A spinning dunk into the props, the blast, the replay played through, and the video menu.
constexpr const char* kRun = R"(
    tap @startButton
    until toRim < 60 within 8
    down 1 0.5,0.5
    wait 0.4
    up 1
    wait 0.5
    down 1 @athlete
    move 1 0.8,0.5 over 0.2
    up 1
    until athlete == hidden within 10
    wait 6
    tap @replayButton
    tap @playButton
    until recorder == paused within 20
    tap @videoButton
    wait 1
)";

/// A software renderer builds code for each new look when it is first drawn, which costs that frame tens of
/// milliseconds. Every fourth frame of this run is drawn, with everything unlocked.
TEST(Drawing, ARunMeetsNoLookThatTheCourtsFirstFrameDidNotPrepare) {
    using namespace game::slots;
    std::string start = fmt::format("slot {} 1\nslot {} 100\n", kTutorialDone, kStartingStreak);
    for (int slot = kFirstUnlock; slot <= kLastUnlock; ++slot) {
        if (slot != kSkeetball) start += fmt::format("slot {} 2\n", slot);
    }
    game::Score::startWithStreak = 0;

    playtest::Home home;
    Engine app{home.Settle({.width = 160, .height = 90})};
    content::DefineScenes(app.scene);
    playtest::Driver driver{app};
    int frame = 0;
    driver.runFrame = [&] { app.RunFrame(frame++ % 4 == 0); };
    std::istringstream script{start + "start 2\n" + kRun};
    playtest::Script{script}.Run(driver);
    EXPECT_EQ(app.UnpreparedLooks(), 0);
}

}  // namespace
}  // namespace engine
