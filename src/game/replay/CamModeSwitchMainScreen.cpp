/*
 * Selects the play camera, stores the player's choice in `Score::camMode` and shows the buttons
 * that go with the new camera.
 */
#include "game/replay/CamModeSwitchMainScreen.h"

#include "game/impacts/Score.h"
#include "game/player/IKRays.h"
#include "game/player/PlayerState.h"

namespace game {
namespace {

// The values of `Score::camMode`.
constexpr int kSideMode = 0;
// These values run opposite to `camState`, where main is 0 and side is 1, so neither may be
// assigned to the other.
constexpr int kMainMode = 1;

}  // namespace

void CamModeSwitchMainScreen::OnFirstFrame() {
    Score::camMode == kMainMode ? StartUpSide() : StartUpFollow();
}

void CamModeSwitchMainScreen::Switch() {
    camState == kSide ? StartUpSide() : UseSideCam();
}

void CamModeSwitchMainScreen::StartUpSide() {
    Score::camMode = kMainMode;
    Select(kMain);
    // The player button of the camera being left tells whether that pair is in use; if it is
    // hidden, the jump buttons are considered instead.
    if (ikrays->sideViewPlayerButton->IsActiveSelf()) {
        ikrays->mainCamPlayerButton->SetActive(true);
        ikrays->mainCamBallFollowButton->SetActive(true);
    } else {
        ShowJumpButtonUnlessGrounded();
    }
}

void CamModeSwitchMainScreen::UseSideCam() {
    Score::camMode = kSideMode;
    UseSideCamExplode();
}

void CamModeSwitchMainScreen::UseSideCamExplode() {
    // `Score::camMode` stays as it was, so the next first frame goes back to the stored choice.
    Select(kSide);
    if (ikrays->mainCamPlayerButton->IsActiveSelf()) {
        ikrays->sideViewPlayerButton->SetActive(true);
        ikrays->sideViewBallButton->SetActive(true);
    } else {
        ShowJumpButtonUnlessGrounded();
    }
}

void CamModeSwitchMainScreen::ShowJumpButtonUnlessGrounded() {
    // Has to run after `Select`, as `camState` decides which jump button shows.
    if (state->StateIs(PlayerState::GameState::grounded)) return;
    mainCamJumpButton->SetActive(camState == kMain);
    sideCamJumpButton->SetActive(camState == kSide);
}

}  // namespace game
