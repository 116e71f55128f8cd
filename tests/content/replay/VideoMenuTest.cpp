/*
 * Drives the video menu through its countdown, once skipped and once left to run out, and reads
 * the outcome from the recorder and the controls shown. The constructor plays a short run and goes
 * to its replay, and Open then shows the menu.
 */
#include <sstream>

#include "Driver.h"
#include "Script.h"
#include "content/scenes/Scenes.h"
#include "game/frontend/RecordClipvex.h"
#include "support/GameTest.h"

namespace game {
namespace {

/// A short replay on a device that cannot capture, so that the menu drives the replay alone.
class VideoMenuTest : public GameTest {
protected:
    VideoMenuTest() {
        content::DefineScenes(scene);
        Play("slot 4 1\nstart 2\ntap @startButton\nwait 2.5\ntap @replayButton");
        menu = scene.Find<_RecordClipvex>();
    }

    void Play(const std::string& script) {
        std::istringstream text{script};
        playtest::Script{text}.Run(driver);
    }
    void Open() {
        // Without this flag OpenMenu leaves the menu shut here, as the first test shows.
        menu->menuTest = true;
        menu->OpenMenu();
        SetTimeScale(1);
        RunSeconds(0.5f);
    }

    playtest::Driver driver{app};
    _RecordClipvex* menu = nullptr;
};

TEST_F(VideoMenuTest, StaysShutWhereNothingCanBeCaptured) {
    menu->OpenMenu();
    EXPECT_FALSE(menu->openMenu->IsActive());
}

TEST_F(VideoMenuTest, ASkippedCountdownStartsNothingLaterAndTheNextRunsInFull) {
    Open();
    Play(R"(
        tap @videoStart
        wait 2
        tap @videoSkip
        wait 0.4
        expect recorder == paused
        until recorder == playing within 0.2
        tap @videoScreen
        wait 1.5
        expect shown.knob == 1
        expect shown.videoResume == 1
        expect shown.videoStart == 0
        tap @videoEdit
        tap @videoStop
    )");
    Open();
    // Left alone, the countdown starts the replay about 5.8 to 6.1 seconds after the tap, whereas
    // the skip above started it within 0.6; anything left over from that skip could start this run
    // early.
    Play(R"(
        tap @videoStart
        wait 5.8
        expect recorder == paused
        until recorder == playing within 0.3
    )");
}

}  // namespace
}  // namespace game
