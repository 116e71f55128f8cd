#include "content/replay/CameraFraming.h"

#include "content/World.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "game/replay/FollowTargetFromHere.h"
#include "game/replay/SideViewCameraLook.h"
#include "game/replay/SmoothLookFrame.h"

namespace content {
namespace {

// The focus trails the hips a little, which takes the stride's bounce and the ragdoll's jolts out of the
// view.
constexpr Vec3 kFocusOverHips{0, 2.5f, 0};
constexpr float kFocusEaseRate = 14;
constexpr float kFocusSlack = 3;

// The game camera looks along the line to a point behind the hoop, which stays level through the hang.
constexpr Vec3 kBehindHoop = world::kRimCentre + Vec3{0, -9, 22};
constexpr float kLookAhead = 26;
constexpr float kSteepestLook = 0.8f;  ///< Drop over distance.

// The side camera rises with the body, to keep the floor and the hoop in the picture.
constexpr Vec3 kSideOffsetLow{29, 3, -32};
constexpr Vec3 kSideOffsetHigh{21, 27, -25};
constexpr float kLowBody = 25;
constexpr float kHighBody = 120;
// It aims a little toward the rim, so that the hoop is seen coming and the board fits over the hang.
constexpr float kLeadShare = 0.45f;
constexpr Vec3 kMostLeadLow{5, 3.5f, 11};
constexpr Vec3 kMostLeadHigh{3, 3, 4};
// It backs away from the ragdoll, to show what that hits.
constexpr float kRagdollPullOut = 1.2f;
constexpr float kPullOutRate = 1.5f;

// The drawing view backs away along one direction until all that matters is inside the HUD's frame.
constexpr Vec3 kDrawingDirection{0.63f, 0.37f, -0.68f};
constexpr Vec2 kDrawingFrame{0.8f, 0.72f};  ///< Shares of the screen.
constexpr float kNearestDrawingView = 80;
constexpr float kFarthestDrawingView = 260;

// The outfit's close-up, in the athlete's own axes. It looks past the athlete, to leave room for the menu.
constexpr Vec3 kCloseUpDirection{0.34f, 0.08f, 0.94f};
constexpr float kCloseUpHalfHeight = 12.5f;
constexpr float kCloseUpShift = 0.42f;  ///< Share of the screen's half width.

float HalfHeightAtOne(const Component& onCamera) {
    return std::tan(Radians(onCamera.Owner().Get<Camera>()->fieldOfView) / 2);
}

}  // namespace

Vec3 CameraAim::Body() const {
    return (athlete->IsActiveSelf() ? athlete : ragdollHips)->Position() + kFocusOverHips;
}

void CameraAim::Snap() {
    focus_ = Body();
    PlaceTargets();
}

void CameraAim::OnAfterFrame() {
    const Vec3 body = Body();
    focus_ = MoveTowards(body, Lerp(focus_, body, kFocusEaseRate * FrameTime()), kFocusSlack);
    pullOut_ = Lerp(pullOut_, athlete->IsActiveSelf() ? 1 : kRagdollPullOut, kPullOutRate * FrameTime());
    PlaceTargets();
}

void CameraAim::PlaceTargets() {
    for (Transform* target : gameTargets) target->SetPosition(focus_);
    Vec3 toHoop = kBehindHoop - focus_;
    const float steepest = kSteepestLook * Length(WithY(toHoop, 0));
    toHoop.y = Clamp(toHoop.y, -steepest, steepest);
    ahead->SetPosition(focus_ + Normalized(toHoop) * kLookAhead);

    const float high = SmoothStep(kLowBody, kHighBody, focus_.y);
    const Vec3 mostLead = Lerp(kMostLeadLow, kMostLeadHigh, high);
    const Vec3 lead = glm::clamp((world::kRimCentre - focus_) * kLeadShare, -mostLead, mostLead);
    for (Transform* target : sideTargets) target->SetPosition(focus_ + lead);
    const Vec3 offset = Lerp(kSideOffsetLow, kSideOffsetHigh, high) * pullOut_;
    sideView->dunkingOffset = offset;
    sideView->dunkingOffsetSwap = {-offset.x, offset.y, offset.z};
}

void OpeningShot::OnFirstFrame() {
    aim->Snap();
    FrameDrawingView();
    FrameGameCamera();
    FrameCloseUps();
}

void OpeningShot::FrameDrawingView() {
    Transform& camera = sideView->Owner();
    const Camera& lens = *camera.Get<Camera>();
    const Vec3 feet = WithY(aim->athlete->Position(), 0);
    Transform& target = *sideView->targs[SideViewCameraLook::kDrawingTarget];
    Vec3 focus = target.Position();
    focus.x = Lerp(feet.x, world::kRimCentre.x, 1.0f / 3);  // The score has done the same for z.
    target.SetPosition(focus);

    const Vec3 mustShow[] = {feet, feet + kUp * 20.0f, WithY(world::kRimCentre, 0),
                             world::kRimCentre + Vec3{0, 10, 8}};
    const auto shows = [&](Vec3 point) {
        const Vec2 fromCentre = glm::abs(Vec2{lens.WorldToScreenPoint(point)} / ScreenSize() * 2.0f - 1.0f);
        return fromCentre.x < kDrawingFrame.x && fromCentre.y < kDrawingFrame.y;
    };

    for (float distance = kNearestDrawingView; distance <= kFarthestDrawingView; distance += 2) {
        sideView->drawingOffset = Normalized(kDrawingDirection) * distance;
        camera.SetPose(focus + sideView->drawingOffset, LookRotation(-kDrawingDirection));
        if (std::ranges::all_of(mustShow, shows)) break;
    }
}

void OpeningShot::FrameGameCamera() {
    const Vec3 framed = gameCam->frameTarget->Position();
    const Vec3 back = Normalized(framed - gameCam->lookAtTarget->Position());
    gameCam->Owner().SetPosition(framed + back * gameCam->distance + gameCam->offset + kUp * gameCam->height);
    gameCam->Owner().LookAt(gameCam->lookAtTarget->Position());
}

void OpeningShot::FrameCloseUps() {
    const Quat heading = LookRotation(WithY(aim->athlete->Forward(), 0));
    const Vec3 toCamera = heading * Normalized(kCloseUpDirection);
    const Quat view = LookRotation(-toCamera);
    const float shift = kCloseUpShift * kCloseUpHalfHeight * ScreenSize().x / ScreenSize().y;
    for (ColorPickingCamera* camera : std::initializer_list<ColorPickingCamera*>{gameCam, sideView}) {
        camera->colorPickPos =
            toCamera * (kCloseUpHalfHeight / HalfHeightAtOne(*camera)) + view * kRight * shift;
        camera->colorPickQuat = view;
    }
}

}  // namespace content
