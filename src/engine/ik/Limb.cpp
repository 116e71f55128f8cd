#include "engine/ik/Limb.h"

#include "engine/scene/Object.h"

namespace engine {
namespace {

constexpr float kMaxFold = Radians(155);

float JointSide(Hinge hinge) {
    return hinge == Hinge::knee ? 1 : -1;
}

}  // namespace

LimbPose SolveLimb(Hinge hinge, float upperLength, Vec3 tip, Vec3 target, Vec3 pole) {
    // The joint only moves the part of the tip that lies in its plane, so the law of cosines applies there.
    const float side = JointSide(hinge);
    const float lowerLength = std::hypot(tip.y, tip.z);
    const float cosine = (Dot(target, target) - upperLength * upperLength - Dot(tip, tip)) /
                         std::max(2 * upperLength * lowerLength, 1e-6f);
    const float restFold = side * std::atan2(-tip.z, -tip.y);
    const float fold = Clamp(std::acos(Clamp(cosine, -1, 1)) - restFold, 0, kMaxFold);
    const Quat lower = AngleAxis(Degrees(side * fold), kRight);

    const Vec3 reached = Vec3{0, -upperLength, 0} + lower * tip;
    const Vec3 jointDirection = side * Cross(reached, kRight);
    return {LookRotation(target, pole) * Inverse(LookRotation(reached, jointDirection)), lower};
}

Vec3 RelaxedElbow(Vec3 direction, float side) {
    // Swinging from the middle of the arm's range leaves the one ambiguous direction behind the spine.
    const Vec3 middle{side * 0.3f, 0, 0.95f};
    const Vec3 elbowThere{side * 0.55f, -0.82f, -0.17f};
    return FromToRotation(middle, direction) * elbowThere;
}

float Limb::Reach() const {
    return Distance(upper->Position(), lower->Position()) + Distance(lower->Position(), end->Position());
}

Vec3 Limb::PoleTowards(Vec3 target) const {
    const Vec3 along = end->Position() - upper->Position();
    const Vec3 pole = JointSide(hinge) * Normalized(Cross(along, upper->Right()));
    return FromToRotation(along, target - upper->Position()) * pole;
}

void Limb::ReachFor(Vec3 target, Vec3 pole) const {
    const Vec3 top = upper->Position();
    const Vec3 tip = lower->InverseTransformDirection(end->Position() - lower->Position());
    const LimbPose pose = SolveLimb(hinge, Distance(top, lower->Position()), tip, target - top, pole);
    upper->SetRotation(pose.upper);
    lower->SetLocalRotation(pose.lower);
}

}  // namespace engine
