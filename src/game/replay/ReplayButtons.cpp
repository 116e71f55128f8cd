/*
 * Connects the replay's buttons to the recorder and the time scale. The transport buttons each
 * make one recorder call and swap which of play and pause is showing, while the speed button steps
 * through `kSpeeds`.
 */
#include "game/replay/ReplayButtons.h"

#include <array>

#include "engine/ui/UiText.h"
#include "game/replay/FollowTargetFromHere.h"
#include "game/replay/Recorder.h"

namespace game {
namespace {

struct Speed {
    float timeScale;
    const char* label;
};

constexpr std::array<Speed, 4> kSpeeds{{
    {0.66f, " Speed xSlow "},
    {1.85f, " Speed x1 "},
    {2.5f, " Speed x2 "},
    {4.0f, " Speed x3 "},
}};
// An index into `kSpeeds`, not a time scale.
constexpr int kNormalSpeed = 1;

}  // namespace

void ReplayPlayButton::OnClicked() {
    pauseButton->SetActive(true);
    recorder->PlayRecording();
    playButton->SetActive(false);
}

void PauseReplayButton::OnClicked() {
    playButton->SetActive(true);
    recorder->PauseRecording();
    pauseButton->SetActive(false);
}

void RewindToStart::OnClicked() {
    pauseButton->SetActive(false);
    recorder->RewindToStart();
    playButton->SetActive(true);
}

void SpeedChangeButton::OnFirstFrame() {
    // Sets the state and label but leaves the time scale as it is until SetTo runs.
    speedState = kNormalSpeed;
    speedTxt->SetText(kSpeeds[kNormalSpeed].label);
}

void SpeedChangeButton::ChangeSpeed() {
    // The remainder wraps the last speed, 3, round to 0. A frame with a key ignores the click.
    if (!followTargetFromHere->FrameHasKey()) SetTo((speedState + 1) % static_cast<int>(kSpeeds.size()));
}

void SpeedChangeButton::SetTo(int state) {
    speedState = state;
    speedTxt->SetText(kSpeeds[state].label);
    SetTimeScale(kSpeeds[state].timeScale);
}

}  // namespace game
