/*
 * Leads from the start scenes through the advert scene to the arena. `EmptyScene` and
 * `LoadNextScene` are two ways into the advert scene, one by way of a screen turn, the other by
 * way of two memory releases. There `EmptyScene2` settles the orientation and then polls for an
 * advert. Its result, or the end of the retries, goes on through `NextScene`.
 */
#include "game/frontend/StartUp.h"

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/scene/Scene.h"
#include "game/frontend/TandorAdsController.h"

namespace game {
namespace {

// Seven misses are followed by a wait, which raises `check` to 7. The eighth miss gives up, after
// about 3.5 seconds of waiting.
constexpr int kAdvertRetries = 7;
constexpr float kRetrySeconds = 0.5f;

}  // namespace

Routine EmptyScene::ScreenRotations() {
    co_await Seconds(0.15f);
    Screen().orientation = Orientation::landscapeLeft;
    co_await Seconds(2);
    ActiveScene().Load(scenes::kAdvert);
}

void LoadNextScene::Waiter() {
    ReleaseUnusedMemory();
    StartRoutine(GC());
}

Routine LoadNextScene::GC() {
    co_await NextFrame();
    ReleaseUnusedMemory();
    co_await NextFrame();
    ActiveScene().Load(scenes::kAdvert);
}

Routine EmptyScene2::ScreenRotations() {
    ScreenRequests& screen = Screen();
    // Portrait, either way up, turns left; `autoRotation` falls to the right.
    const bool turnLeft = screen.orientation == Orientation::portrait ||
                          screen.orientation == Orientation::portraitUpsideDown ||
                          screen.orientation == Orientation::landscapeLeft;
    screen.orientation = turnLeft ? Orientation::landscapeLeft : Orientation::landscapeRight;
    co_await NextFrame();
    // The allowed sides are set before `autoRotation` takes over, so portrait is already ruled out
    // by then.
    screen.autorotateToLandscapeLeft = screen.autorotateToLandscapeRight = true;
    screen.autorotateToPortrait = screen.autorotateToPortraitUpsideDown = false;
    screen.orientation = Orientation::autoRotation;
    co_await Seconds(2);
    ShowRewardedAd();
}

void EmptyScene2::ShowRewardedAd() {
    if (IsAdvertReady(kAdvertPlacement)) {
        // The callback keeps a bare `this`, so this component must live until the result arrives.
        ShowAdvert(kAdvertPlacement, [this](AdvertResult result) { HandleShowResult(result); });
    } else if (check >= kAdvertRetries) {
        Log("I dont see an ad and will now load next scene. Booooo");
        NextScene();
    } else {
        ++check;
        Log("I dont see an ad ");
        StartRoutine(Wait());
    }
}

void EmptyScene2::HandleShowResult(AdvertResult result) {
    // A failed or skipped advert moves on just like a finished one.
    LogAdvertResult(result);
    NextScene();
}

Routine EmptyScene2::Wait() {
    co_await Seconds(kRetrySeconds);
    ShowRewardedAd();
}

Routine EmptyScene2::NextSceneWait() {
    co_await Seconds(1);
    ActiveScene().Load(scenes::kArena);
}

}  // namespace game
