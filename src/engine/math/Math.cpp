#include "engine/math/Math.h"

namespace engine {
namespace {

template <class Vector>
Vector StepTowards(Vector from, Vector to, float maxStep) {
    const float distance = glm::length(to - from);
    if (distance <= maxStep || distance == 0) return to;
    return from + (to - from) * (maxStep / distance);
}

Vec3 AnyPerpendicular(Vec3 unit) {
    return Normalized(Cross(std::abs(unit.y) < 0.99f ? kUp : kForward, unit));
}

float WrapDegrees(float radians) {
    const float degrees = Degrees(radians);
    return degrees < -1e-4f ? degrees + 360 : std::max(degrees, 0.0f);
}

}  // namespace

Quat Lerp(Quat a, Quat b, float t) {
    t = Clamp01(t);
    return Normalized(a * (1 - t) + b * (glm::dot(a, b) < 0 ? -t : t));
}

Quat Slerp(Quat a, Quat b, float t) {
    return Normalized(glm::slerp(Normalized(a), Normalized(b), Clamp01(t)));
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    return StepTowards(from, to, maxStep);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    return StepTowards(from, to, maxStep);
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

float Angle(Vec3 a, Vec3 b) {
    return Degrees(std::acos(Clamp(Dot(Normalized(a), Normalized(b)), -1, 1)));
}

float Angle(Quat a, Quat b) {
    const Quat turn = Inverse(a) * b;
    return Degrees(2 * std::atan2(Length({turn.x, turn.y, turn.z}), std::abs(turn.w)));
}

Quat AngleAxis(float degrees, Vec3 axis) {
    axis = Normalized(axis);
    return axis == Vec3{} ? Quat{} : glm::angleAxis(Radians(degrees), axis);
}

Quat Euler(float x, float y, float z) {
    return AngleAxis(y, kUp) * AngleAxis(x, kRight) * AngleAxis(z, kForward);
}

Quat Euler(Vec3 angles) {
    return Euler(angles.x, angles.y, angles.z);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(Normalized(rotation));
    const Vec3 right = axes[0], up = axes[1], forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    const float x = WrapDegrees(std::atan2(-forward.y, level));
    // Looking straight up or down, y and z turn about the same axis: give it all to y.
    if (level < 1e-4f) return {x, WrapDegrees(std::atan2(-right.z, right.x)), 0};
    return {x, WrapDegrees(std::atan2(forward.x, forward.z)), WrapDegrees(std::atan2(right.y, up.y))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3{}) return {};
    const Vec3 right = Normalized(Cross(up, forward));
    if (right == Vec3{}) return FromToRotation(kForward, forward);
    return Normalized(glm::quat_cast(glm::mat3{right, Cross(forward, right), forward}));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    const float cosine = Dot(from, to);
    if (cosine < -0.999999f) return AngleAxis(180, AnyPerpendicular(from));
    return Normalized(Quat{1 + cosine, Cross(from, to)});
}

bool Approximately(Quat a, Quat b) {
    return std::abs(glm::dot(a, b)) > 1 - 1e-6f;
}

bool IsFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool IsFinite(Quat q) {
    return IsFinite(Vec3{q.x, q.y, q.z}) && std::isfinite(q.w);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4{axes[0] * scale.x, 0}, Vec4{axes[1] * scale.y, 0}, Vec4{axes[2] * scale.z, 0},
            Vec4{position, 1}};
}

}  // namespace engine
