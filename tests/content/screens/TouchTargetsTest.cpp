/*
 * Plays scripts that bring up one screen after another and, at each stop, probes a grid of points
 * around the controls to see which control would take a touch there. ExpectFingerSized gathers the
 * controls that are visible and take presses, leaves out mere plates and controls covered at their
 * centre, and reports who took the first missed touch. The tests run for each Phone, whose CSS
 * size is multiplied by its ratio to size the engine's screen. Within a test the order matters,
 * since a script carries on from the screen that the one before it left open.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <sstream>

#include "Driver.h"
#include "Home.h"
#include "Script.h"
#include "content/scenes/Scenes.h"
#include "engine/ui/Ui.h"
#include "game/common/Slots.h"
#include "game/frontend/Launch.h"

namespace content {
namespace {

/// A phone's screen in CSS pixels, and its pixels to one.
struct Phone {
    int width, height;
    int ratio;
};

// Makes the test's suffix from its parameters: {667, 375, 3} becomes 667x375at3.
std::string NameOf(const testing::TestParamInfo<Phone>& phone) {
    return fmt::format("{}x{}at{}", phone.param.width, phone.param.height, phone.param.ratio);
}

// Climbs through the parents and puts each name in front, so a Knob inside a Tray inside a Menu
// reads Menu/Tray/Knob.
std::string PathOf(const engine::Object& object) {
    std::string path = object.name;
    for (const engine::Object* up = object.Parent(); up; up = up->Parent()) path = up->name + "/" + path;
    return path;
}

/// A plate that only keeps presses from the game behind it, as the camera menu's tray does: nothing to aim
/// at.
bool OnlyShields(const engine::UiButton& control) {
    if (control.onDown || control.onUp || control.onClick) return false;
    for (const engine::Component* part : control.Owner().GetAll<engine::Component>()) {
        // A component of some other kind may react to the press by itself, so such a control is
        // tested like the rest even without a handler.
        if (!dynamic_cast<const engine::UiRect*>(part) && !dynamic_cast<const engine::UiGraphic*>(part) &&
            !dynamic_cast<const engine::UiButton*>(part) && !dynamic_cast<const engine::UiAnimation*>(part))
            return false;
    }
    return true;
}

/// Walks every screen of the game by touch on the smallest phone, and tries each control shown.
class TouchTargetsTest : public testing::TestWithParam<Phone> {
protected:
    static constexpr float kFingertip = 44;  ///< CSS pixels each way.

    TouchTargetsTest() {
        game::ForgetEarlierLaunches();
        DefineScenes(scene);
    }

    void Play(const std::string& script) {
        std::istringstream text{script};
        playtest::Script{text}.Run(driver);
    }

    /// A touch anywhere in a fingertip's square about the centre of each control shown reaches that control,
    /// unless something drawn over it takes presses there.
    void ExpectFingerSized(const std::string& where) {
        // Stays half a pixel inside the edge: 22 - 0.5 = 21.5 CSS pixels, which is 21.5 screen
        // pixels at ratio 1 and 64.5 at ratio 3.
        const float half = (kFingertip / 2 - 0.5f) * static_cast<float>(GetParam().ratio);
        std::vector<engine::UiButton*> controls = engine::UiRoot(scene).GetAllInChildren<engine::UiButton>();
        std::erase_if(controls, [](const engine::UiButton* control) {
            return !control->TakesPresses() || !engine::IsUiVisible(control->Owner());
        });
        // An empty list would let the loop below pass without testing anything.
        ASSERT_FALSE(controls.empty()) << where;
        for (std::size_t index = 0; index < controls.size(); ++index) {
            engine::UiButton* control = controls[index];
            if (OnlyShields(*control)) continue;
            const Vec2 middle = control->Owner().Get<engine::UiRect>()->ScreenCentre();
            const auto over = [&](const engine::UiButton* above) {
                const auto& rect = *above->Owner().Get<engine::UiRect>();
                return rect.ReachRect().Contains(rect.ScreenToLocal(middle));
            };
            // Controls later in the list count as lying above this one; if the reach of one of
            // them covers the centre, this control is skipped on this screen.
            if (std::any_of(controls.begin() + static_cast<std::ptrdiff_t>(index) + 1, controls.end(), over))
                continue;
            const Vec2 centre = control->Owner().Get<engine::UiRect>()->ScreenCentre();
            int missed = 0;
            std::string takers;
            for (int i = 0; i <= 6; ++i) {
                for (int j = 0; j <= 6; ++j) {
                    // The factors run from -3 to 3, so the 49 points span the whole square, 21.5 /
                    // 3 or about 7.2 pixels apart at ratio 1.
                    const Vec2 at = centre + Vec2{i - 3, j - 3} * (half / 3);
                    const engine::UiButton* taker = engine::ControlAt(scene, at);
                    if (taker == control) continue;
                    // Only the first miss names its taker; later ones are just counted.
                    if (missed++ == 0) takers = taker ? PathOf(taker->Owner()) : "nothing";
                }
            }
            EXPECT_EQ(missed, 0) << PathOf(control->Owner()) << " misses " << missed
                                 << " of 49 touches within a fingertip of its centre " << where << " (to "
                                 << takers << ")";
        }
    }

    playtest::Home home;
    // Members are built in the order they are declared: Settle needs home, and scene and driver
    // need app, so this order has to stay.
    engine::Engine app{home.Settle(
        {.width = GetParam().width * GetParam().ratio, .height = GetParam().height * GetParam().ratio})};
    engine::Scene& scene = app.scene;
    playtest::Driver driver{app};
};

TEST_P(TouchTargetsTest, TheAdvertAndTheTutorialTakeAFingertip) {
    Play("start 0\nuntil shown.advertSkip == 1 within 3");
    ExpectFingerSized("on the advert");
    Play("tap @advertSkip\nuntil tutorial == 1 within 2\nwait 0.5");
    ExpectFingerSized("on the tutorial's first hint");
    Play("tap 0.5,0.5\nuntil tutorial == 2 within 0.1\nwait 0.5");
    ExpectFingerSized("where the tutorial asks for a tap on the court");
}

TEST_P(TouchTargetsTest, TheCourtAndItsMenusTakeAFingertip) {
    Play("slot 4 1\nstart 2\nwait 0.5");
    ExpectFingerSized("on the court");
    Play("tap @spawnMenu\nwait 0.5");
    ExpectFingerSized("in the props menu");
    Play("tap @spawnMenu\ntap @helpButton\nwait 0.5");
    ExpectFingerSized("in the help and settings");
    Play("tap @helpClose\ntap @outfitButton\nwait 0.5");
    ExpectFingerSized("in the outfit menu");
}

TEST_P(TouchTargetsTest, TheReplayAndItsCameraTakeAFingertip) {
    Play(R"(slot 4 1
            start 2
            tap @startButton
            until toRim < 60 within 8
            down 1 0.5,0.5
            wait 0.4
            up 1
            until hang != none within 8
            wait 1
            tap @replayButton
            wait 0.5)");
    ExpectFingerSized("in the replay");
    Play("tap @cameraMenu\nwait 0.5");
    ExpectFingerSized("in the camera menu");
    Play("tap @viewButton\nwait 0.5");
    ExpectFingerSized("in the camera menu of the main camera");
    Play("tap @freeButton\nwait 0.5");
    ExpectFingerSized("in the free camera");
    Play("tap @keyButton\nwait 0.5");
    ExpectFingerSized("keying the camera");
    Play(
        "tap @cutButton\ndown 1 @knob\nmove 1 0.95,0.1 over 0.3\nwait 1\nup 1\ntap @keyButton\ntap "
        "@cutButton\nwait 0.5");
    ExpectFingerSized("with two camera keys");
    Play("tap @keyMark1\nwait 0.5");
    ExpectFingerSized("with a key's options open");
    Play("tap @keepKey\ntap @videoButton\nwait 0.5");
    ExpectFingerSized("in the video menu");
}

// Both phones have the same CSS size, but the second has 2001 by 1125 screen pixels, which brings
// out a control whose reach does not grow with the ratio.
INSTANTIATE_TEST_SUITE_P(, TouchTargetsTest, testing::Values(Phone{667, 375, 1}, Phone{667, 375, 3}), NameOf);

}  // namespace
}  // namespace content
