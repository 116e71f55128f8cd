/*
 * Checks that the replay's controls stay on the screen and do not cover each other, on a wide and
 * on a low screen. The fixture plays a dunk by script and opens its replay; each test then taps
 * its way into a state and calls ExpectTidy, which measures whatever is shown at that moment. The
 * scripts are text run by the driver, and the expect lines in them prove that a control is really
 * up before its place is judged.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <sstream>

#include "Driver.h"
#include "Home.h"
#include "Script.h"
#include "content/scenes/Scenes.h"
#include "engine/core/Screen.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "game/impacts/Score.h"

namespace game {
namespace {

using engine::Rect;
using engine::UiRect;

struct ScreenSize {
    int width, height;
};

// Gives names such as 1280x720. GoogleTest allows only letters, digits and underscores there.
std::string NameOf(const testing::TestParamInfo<ScreenSize>& size) {
    return fmt::format("{}x{}", size.param.width, size.param.height);
}

/// The replay's controls, the few that take presses in each group, and the panels that pop up over the
/// action.
const std::vector<std::string> kControls = {
    "rewindButton",  "playButton",   "pauseButton", "knob",        "keyButton",    "cutButton",
    "moveButton",    "cancelKey",    "speedButton", "videoButton", "cameraMenu",   "helpButton",
    "restartButton", "viewButton",   "autoButton",  "freeButton",  "lookAtButton", "followButton",
    "presetButton",  "playerTarget", "hoopTarget",  "ballTarget",  "moveUp",       "moveDown",
    "moveLeft",      "moveRight",    "zoomIn",      "zoomOut",     "turnUp",       "turnDown",
    "turnLeft",      "turnRight",    "tiltLeft",    "tiltRight",   "deleteKey",    "keepKey",
    "keyedMessage",  "videoMenu",    "videoClose",  "videoStop",   "videoResume",  "videoEdit",
    "videoShare",    "videoSaved"};

// Climbs the parents beginning with the object itself, so an object is within itself. A null
// object is within nothing.
bool Within(const engine::Object* object, const engine::Object* panel) {
    for (; object; object = object->Parent()) {
        if (object == panel) return true;
    }
    return false;
}

/// Plays a dunk into its replay on a screen of the given size.
class ReplayLayoutTest : public testing::TestWithParam<ScreenSize> {
protected:
    ReplayLayoutTest() {
        content::DefineScenes(scene);
        Play(R"(
            slot 4 1
            slot 30 3
            start 2
            tap @startButton
            until toRim < 60 within 8
            down 1 0.5,0.5
            wait 0.4
            up 1
            until hang != none within 8
            wait 1
            tap @replayButton
            tap @cameraMenu
            tap @viewButton)");
    }

    void Play(const std::string& script) {
        std::istringstream text{script};
        playtest::Script{text}.Run(driver);
    }

    static std::optional<Rect> OnScreen(const engine::Object* object) {
        // Empty for a control that is missing, inactive, invisible or without a rectangle, so
        // callers need no checks of their own.
        if (!object || !object->IsActive() || !engine::IsUiVisible(*object)) return {};
        const UiRect* rect = object->Get<UiRect>();
        if (!rect) return {};
        const Rect local = rect->LocalRect();
        // Only two opposite corners are transformed, which gives the whole rectangle as long as
        // the control is not rotated.
        const Vec2 from = object->TransformPoint({local.Min(), 0});
        const Vec2 to = object->TransformPoint({local.At({1, 1}), 0});
        return Rect{from.x, from.y, to.x - from.x, to.y - from.y};
    }

    /// Every shown control lies on the screen, and none covers another or the trick line.
    void ExpectTidy(const std::string& state) {
        struct Shown {
            std::string name;
            const engine::Object* object;
            Rect rect;
        };
        std::vector<Shown> shown;
        // Controls that are not shown are left out and do not fail, so one list serves all the
        // states. A state that must show a certain control has to check that in its script.
        for (const std::string& name : kControls) {
            const engine::Object* object = scene.Landmark(name);
            if (const auto rect = OnScreen(object)) shown.push_back({name, object, *rect});
        }
        const engine::Object& trickLine = scene.Find<Score>()->dunkNameTxt->Owner();
        if (const auto rect = OnScreen(&trickLine)) shown.push_back({"trick line", &trickLine, *rect});

        const Rect screen{0, 0, engine::ScreenSize().x, engine::ScreenSize().y};
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const auto& [name, object, rect] = shown[i];
            EXPECT_TRUE(screen.Contains(rect.Min()) && screen.Contains(rect.At({1, 1})))
                << name << " leaves the screen " << state;
            // Compares with the earlier entries only, so each pair is judged once.
            for (std::size_t j = 0; j < i; ++j) {
                // A control lies over the panel it belongs to by design, so parent and child are
                // not held against each other.
                if (Within(object, shown[j].object) || Within(shown[j].object, object)) continue;
                const Rect& other = shown[j].rect;
                // A gap along one axis is enough, and touching edges count as apart: a control
                // from 0 to 100 and one that starts at 100 do not overlap.
                const bool apart = rect.x >= other.x + other.width || other.x >= rect.x + rect.width ||
                                   rect.y >= other.y + other.height || other.y >= rect.y + rect.height;
                EXPECT_TRUE(apart) << name << " covers " << shown[j].name << " " << state;
            }
        }
    }

    // The order of these members matters, since they are built from top to bottom: the app needs
    // the settings from home, scene refers into the app, and the driver takes the finished app.
    playtest::Home home;
    engine::Engine app{home.Settle({.width = GetParam().width, .height = GetParam().height})};
    engine::Scene& scene = app.scene;
    playtest::Driver driver{app};
};

TEST_P(ReplayLayoutTest, KeepsEachCameraModeAndTheKeyOptionsApart) {
    Play("tap @freeButton\ntap @keyButton");
    ExpectTidy("in the free camera, keying");
    Play("tap @cancelKey\ntap @lookAtButton\ntap @followButton");
    ExpectTidy("looking at and following");
    Play("tap @lookAtButton\ntap @followButton\ntap @presetButton");
    ExpectTidy("at a preset view");
}

TEST_P(ReplayLayoutTest, OpensAKeyMarksOptionsClearOfThePadsAtEitherEnd) {
    // Makes two keys, the second after the knob has been dragged far to the right, so that their
    // marks lie near the two ends. A mark's options open beside it, which makes the ends the
    // places where they could leave the screen or cover other controls.
    Play(R"(
        tap @freeButton
        tap @keyButton
        tap @cutButton
        down 1 @knob
        move 1 0.95,0.1 over 0.3
        wait 1
        up 1
        tap @keyButton
        tap @cutButton
        tap @keyMark1
        wait 0.5)");
    ExpectTidy("with the first mark's options open");
    Play("tap @keyMark2\nwait 0.5");
    ExpectTidy("with the last mark's options open");
    // The frame on show has a key, so choosing a view brings up the message. The expect makes sure
    // that there is a message to measure.
    Play("tap @presetButton\nwait 0.2\nexpect shown.keyedMessage == 1");
    ExpectTidy("saying that the frame has a key");
}

TEST_P(ReplayLayoutTest, KeepsTheVideoMenuClearOfTheControlsItBringsBack) {
    Play("tap @freeButton\ntap @videoButton");
    ExpectTidy("in the video menu");
    // Starts a capture, pauses it by tapping the screen, and waits for the resume button, so that
    // the check sees the paused menu and not the moment before it.
    Play(R"(
        tap @videoStart
        tap @videoSkip
        until video == recording within 1
        wait 0.5
        tap @videoScreen
        until shown.videoResume == 1 within 1
        expect shown.videoSaved == 1)");
    ExpectTidy("with the capture paused");
}

// The two sizes differ in shape as well as scale: about 1.78 to 1 and 2.16 to 1.
INSTANTIATE_TEST_SUITE_P(, ReplayLayoutTest, testing::Values(ScreenSize{1280, 720}, ScreenSize{844, 390}),
                         NameOf);

}  // namespace
}  // namespace game
