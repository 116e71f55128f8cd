#include "game/impacts/Score.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/services/Preferences.h"
#include "engine/services/VideoCapture.h"
#include "engine/ui/UiText.h"
#include "game/common/Entry.h"
#include "game/impacts/FlopCollider.h"
#include "game/impacts/PlayerPrefScript.h"
#include "game/player/MoveOnCurve.h"
#include "game/player/PlayerState.h"
#include "game/replay/Recorder.h"

namespace game {
namespace {

// While the score climbs, the record it beats is stored at most this often, in real seconds.
constexpr float kHighScoreSaveInterval = 0.5f;

constexpr int kClockwise = 32, kCounterclockwise = 33, kBackFlip = 34, kFrontFlip = 35;

/// By trick number. The hangs and the broken backboard come after these and are paid by their callers.
constexpr std::array<float, 36> kTrickPoints{
    10, 35, 50, 50, 100, 25, 20, 15, 15, 15, 25, 50, 30, 25,  10, 10,  // The swipe tricks
    10, 15, 25, 25, 100, 25, 30, 15, 35, 25, 25, 20, 25, 125, 10, 10,  //
    25, 25, 35, 35,                                                    // Whole spins and flips
};

std::string Whole(float value) {
    return fmt::format("{:.0f}", value);
}

}  // namespace

void Score::OnEnable() {
    scoreScript = scoreScript_ref;
    MoveOnCurve::ScoreStart.Attach(this, &Score::StartScore);
    FlopCollider::FlopHits.Attach(this, &Score::FlopScore);
    Preferences::Leaving.Attach(this, &Score::KeepHighScore);
    Log("Upload complete is not an event anymore");
    Capture().StopRecording();
    if (resetAllSlots) pPrefs->ResetAllSlots();
    GetPrefs();
}

void Score::OnDisable() {
    MoveOnCurve::ScoreStart.Detach(this, &Score::StartScore);
    FlopCollider::FlopHits.Detach(this, &Score::FlopScore);
    Preferences::Leaving.Detach(this, &Score::KeepHighScore);
    Log("Upload complete is not an event anymore");
    SavePrefs();
}

void Score::OnFirstFrame() {
    Capture().SetAudioResamplingQuality(1);
    ScreenRequests& screen = Screen();
    screen.autorotateToPortrait = screen.autorotateToPortraitUpsideDown = false;
    screen.autorotateToLandscapeLeft = screen.autorotateToLandscapeRight = true;
    screen.orientation = Orientation::autoRotation;

    sounds.CopyFrom(Owner());
    gameTimeScale = timeScaleInfo;
    tricksCompleted.clear();
    dunkName.clear();
    dunkStreak = std::max(dunkStreak, 0);
    dunksInARow = std::max(dunksInARow, 0);
    ApplyJumpAssist();
    BallPowerCheck();
    StartScore();
}

void Score::StartScore() {
    streak->SetText(std::to_string(dunkStreak));
    LoadHighScore();
    highScoreTxt->SetText(Whole(highScore));
    StartRoutine(Scoring());
}

Routine Score::Scoring() {
    // The highest jumps outlast the recording, and what they hit after that must still count.
    const auto outlasted = [this] {
        return replay->StateIs(RecordingState::stopped) && replay->index >= replay->maxSamples;
    };
    float keptAt = -kHighScoreSaveInterval;
    while (replay->StateIs(RecordingState::recording) || outlasted()) {
        // Halves go to the even neighbour.
        heightHolder = std::nearbyint(state->maxDist);
        if (heightHolder > curHeight) height->SetText(Whole(heightHolder));
        scoreHolder = std::nearbyint(state->maxDist * std::max(dunkStreak, 1) + scoreCalc);
        if (scoreHolder > curScore) score->SetText(Whole(scoreHolder));
        highScore = std::max(highScore, scoreHolder);
        // A record is stored as it is beaten: a game closed on the result or the replay cannot lose it. What
        // the interval holds back goes when the page is left (`Preferences::Leaving`).
        if (RealTime() - keptAt >= kHighScoreSaveInterval && KeepHighScore()) keptAt = RealTime();

        scoreInt = static_cast<int>(scoreHolder);
        curScore = scoreHolder;
        curHeight = heightHolder;
        co_await NextFrame();
    }
    KeepHighScore();
}

void Score::AddToTrickList(int number) {
    if (Recorder::Watching()) return;

    std::string* entry = EntryOf(trickNames, number, "Trick number");
    if (!entry) return;
    std::string& name = *entry;
    switch (number) {
        case kClockwise: name = "Clockwise " + Whole(cwTwist * 360); break;
        case kCounterclockwise: name = "Counterclockwise " + Whole(ccwTwist * 360); break;
        case kBackFlip: name = Whole(backFlip) + (backFlip > 1 ? " Back flips" : " Back flip"); break;
        case kFrontFlip: name = Whole(frontFlip) + (frontFlip > 1 ? " Frontflips" : " Frontflip"); break;
    }
    tricksCompleted.push_back(name);
    if (number < std::ssize(kTrickPoints)) scoreCalc += kTrickPoints[number];

    MergeRotation(kClockwise, "Clockwise");
    MergeRotation(kCounterclockwise, "Counterclockwise");
    MergeRotation(kBackFlip, "Back flip");
    MergeRotation(kFrontFlip, "Frontflip");
    DisplayTrickNames();
}

/// Each kind of rotation keeps one entry, where it first stood, with the latest count.
void Score::MergeRotation(int number, std::string_view word) {
    const auto isOfKind = [word](const std::string& entry) { return entry.find(word) != std::string::npos; };
    const auto marker = std::find_if(tricksCompleted.begin(), tricksCompleted.end(), isOfKind);
    const bool foundOne = marker != tricksCompleted.end();
    if (!foundOne) return;
    *marker = trickNames[number];
    tricksCompleted.erase(std::remove_if(marker + 1, tricksCompleted.end(), isOfKind), tricksCompleted.end());
}

void Score::DisplayTrickNames() {
    dunkName.clear();
    bool noComma = true;
    for (const std::string& entry : tricksCompleted)
        dunkName += (std::exchange(noComma, false) ? " " : ", ") + entry;
    dunkNameTxt->SetText(dunkName);
}

}  // namespace game
