#include "content/replay/CameraFraming.h"

#include <algorithm>

#include "content/World.h"
#include "content/arena/Layout.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "game/replay/Recorder.h"
#include "game/replay/SideViewCameraLook.h"
#include "game/replay/SmoothLookFrame.h"

namespace content {
namespace {

// The focus trails the hips a little, which takes the stride's bounce and the ragdoll's jolts out of the
// view.
constexpr Vec3 kFocusOverHips{0, 2.5f, 0};
constexpr float kFocusEaseRate = 14;
constexpr float kFocusSlack = 3;
constexpr float kSetOff = 3;  ///< From the start spot.

// The game camera looks along the line to a point behind the hoop, which stays level through the hang.
constexpr Vec3 kBehindHoop = world::kRimCentre + Vec3{0, -9, 22};
constexpr float kLookAhead = 26;
constexpr float kSteepestLook = 0.8f;  ///< Drop over distance.

// The replay pulls it far out; its target then moves ahead of the body, to keep that large.
constexpr float kGameDistance = 34;
constexpr float kMostGameLead = 12;

/// Where the side camera aims, by the height of the body. It stands at its own offset from that point.
struct SideAim {
    float height;
    float aimUp;  ///< From the body.
    float lead;   ///< How far it may aim toward the rim, so that the hoop is seen coming.
    float back;   ///< How much further than its offset it stands, as a share of that.
};

constexpr SideAim kSideAims[] = {
    {5, 0, 4, 0},        // Lying on the floor.
    {12, 2, 11, 0.1f},   // Running: the hoop fits above, the feet clear the replay's timeline.
    {22, 2.5f, 10, 0},   // Hanging: the board fits above.
    {58, -2.5f, 7, 0},   // A first jump's peak: the rim fits below.
    {130, -0.5f, 3, 0},  // High over the court.
};
constexpr float kLeadShare = 0.45f;
// It backs away from the ragdoll, to show what that hits; further in the stands, to stay out of the cannons.
// Backing away is done with the aim: moved toward the camera along its line of sight, it takes the camera
// back with it and leaves the body where it was in the picture.
constexpr float kRagdollPullOut = 1.1f, kStandsPullOut = 2;
constexpr float kStandsPullFrom = 0, kStandsPullTo = 80;
constexpr float kPullOutRate = 1.5f;
// For a moment it also keeps the ball's blast in view, as the ragdoll flies away from it.
constexpr float kBlastSeconds = 0.9f;
constexpr float kBlastInRate = 12, kBlastOutRate = 2.5f;
constexpr float kBlastLeadShare = 0.4f, kMostBlastLead = 11, kBlastPullOut = 0.6f;

// The drawing view backs away until all that matters is inside the HUD's frame. The longer the approach, the
// more it looks along it, which keeps the athlete large.
constexpr Vec3 kShortApproachView{0.54f, 0.33f, -0.78f};
constexpr Vec3 kLongApproachView{0.33f, 0.25f, -0.91f};
constexpr float kShortApproach = 115;
constexpr float kLongApproach = 260;
constexpr Vec2 kFrameMin{0.14f, 0.08f};  ///< Shares of the screen.
constexpr Vec2 kFrameMax{0.9f, 0.85f};
constexpr float kNearestDrawingView = 70;
constexpr float kFarthestDrawingView = 240;

// The outfit's close-up, in the athlete's own axes. It looks past the athlete, to leave room for the menu.
constexpr Vec3 kCloseUpDirection{0.34f, 0.08f, 0.94f};
constexpr float kCloseUpHalfHeight = 12.5f;
constexpr float kCloseUpShift = 0.42f;  ///< Share of the screen's half width.

SideAim SideAimAt(float height) {
    SideAim aim = kSideAims[0];
    for (std::size_t i = 1; i < std::size(kSideAims); ++i) {
        const SideAim& next = kSideAims[i];
        const float t = InverseLerp(kSideAims[i - 1].height, next.height, height);
        aim = {height, Lerp(aim.aimUp, next.aimUp, t), Lerp(aim.lead, next.lead, t),
               Lerp(aim.back, next.back, t)};
    }
    return aim;
}

/// Negative on the floor.
float OutsideFloor(Vec3 at) {
    using namespace layout;
    return std::max({kFloorMinX - at.x, at.x - kFloorMaxX, kFloorMinZ - at.z, at.z - kFloorMaxZ});
}

float HalfHeightAtOne(const Component& onCamera) {
    return std::tan(Radians(onCamera.Owner().Get<Camera>()->fieldOfView) / 2);
}

}  // namespace

// The replay shows the ragdoll throughout, but is framed as the run was.
bool CameraAim::BeforeRagdoll() const {
    return Recorder::Watching() ? recorder->frame <= lastAnimatedSample_ : athlete->IsActiveSelf();
}

Vec3 CameraAim::Chest() const {
    const Transform* root = athlete->IsActiveSelf() ? athlete : recorder->ragdollBoneSource;
    return (BeforeRagdoll() ? root : ragdollHips)->Position() + kFocusOverHips;
}

void CameraAim::Snap() {
    focus_ = start_ = Chest();
    PlaceTargets();
}

void CameraAim::OnAfterFrame() {
    if (athlete->IsActiveSelf()) lastAnimatedSample_ = recorder->index;
    const Vec3 chest = Chest();
    focus_ = MoveTowards(chest, Lerp(focus_, chest, kFocusEaseRate * FrameTime()), kFocusSlack);
    // A run in the jump-key mode and a jump from standing are not announced to the side camera, which would
    // then watch the drawing area for the rest of the run.
    if (!sideView->running && Distance(chest, start_) > kSetOff) sideView->Run();
    const float inStands = hasStands ? SmoothStep(kStandsPullFrom, kStandsPullTo, OutsideFloor(focus_)) : 0;
    pullOut_ = Lerp(pullOut_, BeforeRagdoll() ? 1 : Lerp(kRagdollPullOut, kStandsPullOut, inStands),
                    kPullOutRate * FrameTime());
    WatchBlast();
    PlaceTargets();
}

void CameraAim::WatchBlast() {
    blastAge_ = blast->IsActive() ? blastAge_ + FrameTime() : 0;
    const bool fresh = blast->IsActive() && blastAge_ < kBlastSeconds;
    blastShare_ = Lerp(blastShare_, fresh ? 1 : 0, (fresh ? kBlastInRate : kBlastOutRate) * FrameTime());
}

void CameraAim::PlaceTargets() {
    body->SetPosition(focus_);

    Vec3 toHoop = kBehindHoop - focus_;
    const float steepest = kSteepestLook * Length(WithY(toHoop, 0));
    toHoop.y = Clamp(toHoop.y, -steepest, steepest);
    const float gameLead = Clamp(gameCam->distance - kGameDistance, 0, kMostGameLead);
    for (Transform* target : gameTargets) target->SetPosition(focus_ + Normalized(toHoop) * gameLead);
    gameCam->lookAtTarget->SetPosition(focus_ + Normalized(toHoop) * kLookAhead);

    const SideAim side = SideAimAt(focus_.y);
    const Vec3 lead = MoveTowards(Vec3{}, WithY(world::kRimCentre - focus_, 0) * kLeadShare, side.lead);
    const Vec3 toBlast = MoveTowards(Vec3{}, (blast->Position() - focus_) * kBlastLeadShare, kMostBlastLead);
    const Vec3 aim = focus_ + lead + kUp * side.aimUp + toBlast * blastShare_;
    const float back = (pullOut_ + kBlastPullOut * blastShare_ + side.back - 1) * Length(sideView->offset);
    for (Transform* target : sideTargets) target->SetPosition(aim + Normalized(sideView->offset) * back);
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
        const Vec2 at = Vec2{lens.WorldToScreenPoint(point)} / ScreenSize();
        return at == glm::clamp(at, kFrameMin, kFrameMax);
    };

    const float length = InverseLerp(kShortApproach, kLongApproach, Distance(feet, world::kRimCentre));
    const Vec3 direction = Normalized(Lerp(kShortApproachView, kLongApproachView, length));
    for (float distance = kNearestDrawingView; distance <= kFarthestDrawingView; distance += 2) {
        sideView->drawingOffset = direction * distance;
        camera.SetPose(focus + sideView->drawingOffset, LookRotation(-direction));
        if (std::all_of(std::begin(mustShow), std::end(mustShow), shows)) break;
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
