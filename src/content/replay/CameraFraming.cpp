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

/// The side camera's view of a body at some height.
struct SideShot {
    float height;
    Vec3 offset;
    float aimUp;  ///< From the body.
    float lead;   ///< How far it may aim toward the rim, so that the hoop is seen coming.
};

constexpr SideShot kSideShots[] = {
    {5, {31, 11, -33}, 0, 4},        // Lying on the floor.
    {12, {32, 4, -38}, -0.6f, 11},   // Running: the feet clear the replay's timeline.
    {22, {32, 4, -35}, 2.5f, 10},    // Hanging: the board fits above.
    {58, {30, 16, -32}, -2.5f, 7},   // A first jump's peak: the rim fits below.
    {130, {20, 32, -26}, -0.5f, 3},  // Looking down on the court.
};
constexpr float kLeadShare = 0.45f;
// In the air it swings round until it looks over the athlete's right shoulder: from further to the side a
// ball dragged across the screen would never cross the body. Angles are from straight behind.
constexpr float kAirborneFocus = 15;
constexpr float kShoulderAngle = 26;
constexpr float kLeastSwing = -15, kMostSwing = 70;
constexpr float kSwingInRate = 5, kSwingBackRate = 3;
/// This near the rim it swings back, or the head would hide the slam.
constexpr float kSlamDistance = 21;
// A ragdoll flung toward the edge of the floor is watched from the court's side, where neither seats nor
// spectators hide its landing. Distances are outward from that edge.
constexpr float kTurnInFrom = -95, kTurnInTo = -35;
// It backs away from the ragdoll, to show what that hits; further in the stands, to stay out of the cannons.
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

SideShot SideShotAt(float height) {
    SideShot shot = kSideShots[0];
    for (std::size_t i = 1; i < std::size(kSideShots); ++i) {
        const SideShot& next = kSideShots[i];
        const float t = InverseLerp(kSideShots[i - 1].height, next.height, height);
        shot = {height, Lerp(shot.offset, next.offset, t), Lerp(shot.aimUp, next.aimUp, t),
                Lerp(shot.lead, next.lead, t)};
    }
    return shot;
}

/// Negative on the floor.
float OutsideFloor(Vec3 at) {
    using namespace layout;
    return std::max({kFloorMinX - at.x, at.x - kFloorMaxX, kFloorMinZ - at.z, at.z - kFloorMaxZ});
}

/// How low a camera may be, and still see the body over the walls and the heads in the stands.
float LowestView(Vec3 camera, Vec3 body) {
    using namespace layout;
    constexpr float kOverFloor = 10, kOverRow = 30, kOverBackWall = 15;
    const float outside = OutsideFloor(camera);
    if (outside > kStandsDepth + kOverBackWall) return kOverFloor;
    if (OutsideFloor(body) > kStandsDepth) return kBackWallTop + kOverBackWall;
    const float row = kWallHeight + kRowRise * outside / kRowDepth;
    return std::max(kOverFloor, row + kOverRow);
}

float Heading(Vec3 direction) {
    return Degrees(std::atan2(direction.x, direction.z));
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
    // A run in the jump-key mode and a jump from standing are not announced to the side camera.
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

    const SideShot shot = SideShotAt(focus_.y);
    const Vec3 lead = MoveTowards(Vec3{}, WithY(world::kRimCentre - focus_, 0) * kLeadShare, shot.lead);
    const Vec3 toBlast = MoveTowards(Vec3{}, (blast->Position() - focus_) * kBlastLeadShare, kMostBlastLead);
    const Vec3 aim = focus_ + lead + kUp * shot.aimUp + toBlast * blastShare_;
    for (Transform* target : sideTargets) target->SetPosition(aim);
    const Vec3 fromBody = shot.offset * (pullOut_ + kBlastPullOut * blastShare_) + lead;
    Swing(fromBody);
    const Vec3 offset = AngleAxis(swing_, kUp) * fromBody - lead;
    if (hasStands) sideView->allowedHeight = LowestView(sideView->Owner().Position(), focus_);
    sideView->dunkingOffset = sideView->dunkingOffsetSwap = offset;  // The swing has already chosen the side.
}

void CameraAim::Swing(Vec3 fromBody) {
    const bool airborne = focus_.y > kAirborneFocus;
    if (BeforeRagdoll() && airborne && Distance(focus_, world::kRimCentre) > kSlamDistance) {
        const float angle = Degrees(std::atan2(fromBody.x, -fromBody.z)) + heading_;
        swing_ =
            Lerp(swing_, Clamp(angle - kShoulderAngle, kLeastSwing, kMostSwing), kSwingInRate * FrameTime());
        return;
    }
    if (athlete->IsActiveSelf() && !airborne) heading_ = Heading(athlete->Forward());
    const float nearEdge = BeforeRagdoll() ? 0 : SmoothStep(kTurnInFrom, kTurnInTo, OutsideFloor(focus_));
    // Whichever way round is shorter from where it is now.
    const float inward =
        swing_ + std::remainder(Heading(layout::kFloorCentre - focus_) - Heading(fromBody) - swing_, 360.0f);
    swing_ = Lerp(swing_, nearEdge * inward, kSwingBackRate * FrameTime());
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
