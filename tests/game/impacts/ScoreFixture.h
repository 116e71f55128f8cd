#pragma once

#include "engine/ui/Ui.h"
#include "engine/ui/UiText.h"
#include "game/impacts/PlayerPrefScript.h"
#include "game/impacts/Points.h"
#include "game/impacts/Score.h"
#include "game/player/BBall.h"
#include "game/player/MoveOnCurve.h"
#include "game/player/PlayerState.h"
#include "game/replay/Recorder.h"
#include "support/GameTest.h"

namespace game {

/// A bare court with a live `Score`; what it talks to is there but switched off. Trick n is named "#n".
class ScoreFixture : public GameTest {
protected:
    ScoreFixture() { prefs.AssignSavePref(slots::kTutorialDone, 1); }
    /// The score stores its slots as it goes, through `prefs`.
    ~ScoreFixture() override { scene.Close(); }

    /// Loads the court and starts it the way the side camera does.
    void StartCourt() {
        Load([this](Scene&) { Build(); });
        score->SetStart();
        RunFrames();
    }
    void StartCourtAtStreak(int streak) {
        prefs.AssignSavePref(slots::kStartingStreak, streak);
        Score::startWithStreak = 0;
        StartCourt();
    }

    PlayerPrefScript prefs;
    Score* score = nullptr;

    template <class T>
    T* Idle() {
        T& component = scene.Create("Idle").Add<T>();
        component.SetEnabled(false);
        return &component;
    }

    /// The court's score and what it needs, with trick n named "#n".
    void Build() {
        Score& s = *(score = &scene.Create("Score").Add<Score>());
        s.state = Idle<PlayerState>();
        s.replay = Idle<Recorder>();
        s.moveOnCurve = Idle<MoveOnCurve>();
        s.bBall = Idle<BBall>();
        s.points = Idle<Points>();
        s.pPrefs = &prefs;
        s.player = &scene.Create("Player", {0, 10, 0});
        s.hoop = &scene.Create("Hoop", {-20, 10, 45});
        s.LineDrawCamFocus = &scene.Create("Focus");
        for (UiText** label :
             {&s.height, &s.streak, &s.score, &s.highScoreTxt, &s.dunkNameTxt, &s.unlockText})
            *label = &AddUiRect(UiRoot(scene), "Label").Owner().Add<UiText>();
        for (Object** panel : {&s.unlockUIDisplay, &s.newHighScore, &s.restartReminder,
                               &s.instantReplayReminder, &s.shareVidReminder})
            (*panel = &scene.Create("Panel"))->SetActive(false);
        for (int n = 0; n < Score::kNameCount; ++n) s.trickNames[n] = "#" + std::to_string(n);
        for (int slot = slots::kFirstUnlock; slot <= slots::kLastUnlock; ++slot) {
            s.unlockStrings[slot] = std::to_string(slot);
            s.UnlockGroup(slot) = {&scene.Create("Group")};
        }
    }
};

}  // namespace game
