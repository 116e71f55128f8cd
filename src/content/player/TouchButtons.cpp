#include "content/player/Pieces.h"
#include "engine/render/Camera.h"
#include "game/common/Layers.h"
#include "game/common/Tags.h"
#include "game/player/BBall.h"
#include "game/player/IKRays.h"
#include "game/replay/SideViewBallButtonScript.h"

namespace content {
namespace {

// In front of the camera, behind the ball's button. A jump button that a change of camera has left showing
// stays covered in the air.
constexpr float kPlayerDistance = 4;
constexpr float kJumpDistance = 4.5f;
constexpr Vec3 kScreenSize{24, 10, 0.1f};  ///< Fills any landscape view from there.
/// About a thumb's width on a phone.
constexpr float kBallButtonRadius = 0.26f;

Object& AddButton(Camera& camera, const char* tag, float distance) {
    Object& button = player::AddTagged(camera.Owner(), tag, tag, layers::kTouch, kForward * distance);
    player::AddFrozenBody(button);
    button.SetActive(false);
    return button;
}

TouchButtons ButtonsOf(Camera& camera, Transform& ball) {
    const TouchButtons buttons{&AddButton(camera, tags::kJumpButton, kJumpDistance),
                               &AddButton(camera, tags::kPlayer, kPlayerDistance),
                               &AddButton(camera, tags::kBallTouch, 0)};
    AsTrigger(buttons.jump->Add<BoxCollider>(kScreenSize));
    AsTrigger(buttons.player->Add<BoxCollider>(kScreenSize));
    AsTrigger(buttons.ball->Add<SphereCollider>(kBallButtonRadius));

    auto& follow = buttons.ball->Add<SideViewBallButtonScript>();
    follow.camT = &camera.Owner();
    follow.ballVis = &ball;
    follow.ballButton = buttons.ball;
    return buttons;
}

}  // namespace

void BuildTouchButtons(Court& court) {
    const TouchButtons& main = court.player.mainButtons = ButtonsOf(*court.mainCam, *court.bBall->ballVis);
    const TouchButtons& side = court.player.sideButtons = ButtonsOf(*court.sideCam, *court.bBall->ballVis);
    IKRays& rays = *court.ikRays;
    rays.mainCamPlayerButton = main.player;
    rays.mainCamBallFollowButton = main.ball;
    rays.sideViewPlayerButton = side.player;
    rays.sideViewBallButton = side.ball;
}

}  // namespace content
