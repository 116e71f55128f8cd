#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include <algorithm>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

constexpr float kMinFieldOfView = 1;
constexpr float kMaxFieldOfView = 179;

/// In the order they were enabled.
std::vector<Camera*> liveCameras;

float UsableAngle(float fieldOfView) {
    return Radians(Clamp(fieldOfView, kMinFieldOfView, kMaxFieldOfView));
}

}  // namespace

Frustum::Frustum(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        planes_[2 * axis] = rows[3] + rows[axis];
        planes_[2 * axis + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Touches(const Bounds& bounds) const {
    return std::all_of(planes_.begin(), planes_.end(), [&](const Vec4& plane) {
        const Vec3 normal{plane};
        return Dot(normal, bounds.center) + Dot(glm::abs(normal), bounds.extents) + plane.w >= 0;
    });
}

Camera* Camera::Active() {
    return liveCameras.empty() ? nullptr : liveCameras.back();
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    const Vec3 along = Owner().TransformDirection({(point - ScreenSize() * 0.5f) / FocalLength(), 1});
    return {Owner().Position() + along * nearClip, along};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 local = Owner().InverseTransformDirection(world - Owner().Position());
    const float scale = std::abs(local.z) > 1e-6f ? FocalLength() / local.z : 0;
    return {ScreenSize() * 0.5f + Vec2{local} * scale, local.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
    const Vec2 across = (Vec2{point} - ScreenSize() * 0.5f) * (point.z / FocalLength());
    return Owner().Position() + Owner().TransformDirection({across, point.z});
}

Mat4 Camera::ViewProjection() const {
    const Vec2 size = ScreenSize();
    const Quat back = Inverse(Owner().Rotation());
    return glm::perspectiveLH_NO(UsableAngle(fieldOfView), size.x / size.y, nearClip, farClip) *
           Compose(back * -Owner().Position(), back);
}

void Camera::OnEnable() {
    liveCameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(liveCameras, this);
}

float Camera::FocalLength() const {
    return ScreenSize().y * 0.5f / std::tan(UsableAngle(fieldOfView) * 0.5f);
}

}  // namespace engine
