#pragma once

#include "engine/services/Adverts.h"
#include "game/common/Common.h"
#include "game/common/SceneIndices.h"

namespace game {

/// A start scene that turns the screen and lingers before the advert scene.
class EmptyScene : public Component {
public:
    void ScreenSetUp() { StartRoutine(ScreenRotations()); }

    void OnFirstFrame() override { ScreenSetUp(); }

private:
    Routine ScreenRotations();
};

/// A start scene that frees memory and goes straight on to the advert scene.
class LoadNextScene : public Component {
public:
    void Waiter();

    void OnFirstFrame() override { Waiter(); }

private:
    Routine GC();
};

/// The advert scene: locks the screen to landscape, offers the advert once, then loads the court.
class EmptyScene2 : public Component {
public:
    int check = 0;  ///< Attempts that found no advert ready.

    void ScreenSetUp() { StartRoutine(ScreenRotations()); }
    void ShowRewardedAd();
    void HandleShowResult(AdvertResult result);
    void NextScene() { StartRoutine(NextSceneWait()); }

    void OnFirstFrame() override { ScreenSetUp(); }

private:
    Routine ScreenRotations();
    Routine Wait();
    Routine NextSceneWait();
};

}  // namespace game
