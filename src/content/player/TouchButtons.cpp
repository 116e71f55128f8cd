#include "content/player/Pieces.h"
#include "engine/render/Camera.h"
#include "game/common/Layers.h"
#include "game/common/Tags.h"
#include "game/player/BBall.h"
#include "game/player/IKRays.h"
#include "game/replay/SideViewBallButtonScript.h"

namespace content {
namespace {

/// About a thumb's width on a phone.
constexpr float kBallButtonRadius = 0.26f;
/// A little less, so that the body between the hands and the feet still spins.
constexpr float kLimbButtonRadius = 0.18f;
constexpr Vec3 kScreenSize{24, 10, 0.1f};  ///< Fills any landscape view from there.

// In front of the camera. The ball's button is nearest, so that a ball in a hand is taken before the hand,
// then the limbs', then the screen that takes the spin. A jump button that a change of camera has left
// showing stays covered in the air.
constexpr float kLimbDistance = 3.5f;
constexpr float kPlayerDistance = 4;
constexpr float kJumpDistance = 4.5f;
static_assert(game::SideViewBallButtonScript::kButtonDistance + kBallButtonRadius <
              kLimbDistance - kLimbButtonRadius);
static_assert(kLimbDistance + kLimbButtonRadius < kPlayerDistance - kScreenSize.z / 2);

/// The ball's touch object rides on the ball, so that a drag measures from the ball itself. It follows the
/// ball where the hands have put it, at the end of the frame, just before its button below it is put in front
/// of the camera.
class OnBall : public Component {
public:
    Transform* ball = nullptr;
    REQUIRED_REFERENCES(ball)

    void OnAfterFrame() override { StartRoutine(Follow()); }

private:
    Routine Follow() {
        co_await EndOfFrame();
        Owner().SetPosition(ball->Position());
    }
};

/// Keeps a limb's button in front of the camera, on its line of sight to the limb's handle.
class OverLimb : public Component {
public:
    Transform* eye = nullptr;
    Transform* limb = nullptr;
    REQUIRED_REFERENCES(eye, limb)

    void OnAfterFrame() override { StartRoutine(Follow()); }

private:
    Routine Follow() {
        co_await EndOfFrame();
        const Vec3 from = eye->Position();
        Owner().SetPosition(from + Normalized(limb->Position() - from) * kLimbDistance);
    }
};

Object& AddButton(Object& parent, const char* tag, Vec3 position = {}) {
    Object& button = player::AddTagged(parent, tag, tag, layers::kTouch, position);
    player::AddFrozenBody(button);
    return button;
}

Object& AddScreen(Camera& camera, const char* tag, float distance) {
    Object& screen = AddButton(camera.Owner(), tag, kForward * distance);
    AsTrigger(screen.Add<BoxCollider>(kScreenSize));
    screen.SetActive(false);
    return screen;
}

/// The limbs' buttons are part of the spin screen, and come and go with it.
void AddLimbButtons(Object& screen, Camera& camera, const IKRays::Handles& handles) {
    const std::pair<const char*, Transform*> kLimbs[]{
        {tags::kLHandHandle, handles.lHandHandle},
        {tags::kRHandHandle, handles.rHandHandle},
        {tags::kLFootHandle, handles.lFootHandle},
        {tags::kRFootHandle, handles.rFootHandle},
    };
    for (const auto& [tag, handle] : kLimbs) {
        Object& button = AddButton(screen, tag);
        AsTrigger(button.Add<SphereCollider>(kLimbButtonRadius));
        auto& follow = button.Add<OverLimb>();
        follow.eye = &camera.Owner();
        follow.limb = handle;
    }
}

/// The object that a touch on the ball picks stays on the ball; the surface that the finger meets is its
/// child.
Object& AddBallButton(Scene& scene, Camera& camera, Transform& ball) {
    Object& touch = scene.Create("Ball touch");
    touch.tag = tags::kBallTouch;
    touch.layer = layers::kTouch;
    player::AddFrozenBody(touch);
    touch.Add<OnBall>().ball = &ball;
    Object& face = player::AddTagged(touch, "Ball button", tags::kBallTouch, layers::kTouch);
    AsTrigger(face.Add<SphereCollider>(kBallButtonRadius));

    auto& follow = touch.Add<SideViewBallButtonScript>();
    follow.camT = &camera.Owner();
    follow.ballVis = &ball;
    follow.ballButton = &face;
    touch.SetActive(false);
    return touch;
}

TouchButtons ButtonsOf(Court& court, Camera& camera) {
    const TouchButtons buttons{&AddScreen(camera, tags::kJumpButton, kJumpDistance),
                               &AddScreen(camera, tags::kPlayer, kPlayerDistance),
                               &AddBallButton(court.scene, camera, *court.bBall->ballVis)};
    AddLimbButtons(*buttons.player, camera, court.ikRays->handles);
    return buttons;
}

}  // namespace

void BuildTouchButtons(Court& court) {
    const TouchButtons& main = court.player.mainButtons = ButtonsOf(court, *court.mainCam);
    const TouchButtons& side = court.player.sideButtons = ButtonsOf(court, *court.sideCam);
    IKRays& rays = *court.ikRays;
    rays.mainCamPlayerButton = main.player;
    rays.mainCamBallFollowButton = main.ball;
    rays.sideViewPlayerButton = side.player;
    rays.sideViewBallButton = side.ball;
}

}  // namespace content
