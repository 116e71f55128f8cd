/*
 * Looks at the screen again and again, tapping the first known way out and letting frames pass,
 * until a restart has happened and the start button can be reached. It gives up after a fixed
 * number of looks.
 */
#include "Escape.h"

#include <algorithm>
#include <array>

#include "Driver.h"
#include "Failure.h"
#include "engine/ui/Ui.h"

namespace playtest {

using namespace engine;

namespace {

/// The first of these that a finger can reach is tapped.
constexpr std::array kWaysOut{"advertSkip", "helpClose", "outfitDone",  "skipTutorial",  "videoProblemClose",
                              "videoSkip",  "videoStop", "videoScreen", "restartButton", "videoClose"};
constexpr int kFramesBetweenLooks = 15;
constexpr int kMaxLooks = 80;

std::optional<Vec2> Reachable(Scene& scene, const char* landmark) {
    for (const UiButton* control : VisibleControls(scene)) {
        // Only visible buttons are compared, so a landmark of another kind gives nothing.
        const Object& object = control->Owner();
        if (&object == scene.Landmark(landmark)) return object.Get<UiRect>()->ScreenCentre();
    }
    return {};
}

}  // namespace

void EscapeToNewCourt(Driver& driver) {
    Scene& scene = driver.app.scene;
    bool restarted = false;
    for (int look = 0; look < kMaxLooks; ++look) {
        if (restarted && Reachable(scene, "startButton") && !Reachable(scene, "skipTutorial")) return;

        // Read before the tap, so that a load which the tap causes shows as a higher count below.
        const int loads = scene.LoadCount();
        const auto way = std::find_if(kWaysOut.begin(), kWaysOut.end(),
                                      [&](auto name) { return Reachable(scene, name).has_value(); });
        if (way != kWaysOut.end()) driver.Tap(*Reachable(scene, *way));
        driver.RunFrames(kFramesBetweenLooks);
        // A load counts only if the restart button was the one tapped in this look.
        restarted |=
            scene.LoadCount() > loads && way != kWaysOut.end() && *way == std::string_view{"restartButton"};
    }
    throw Failure("no control leads to a new court");
}

}  // namespace playtest
