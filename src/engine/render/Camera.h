#pragma once

#include <array>

#include "engine/math/Shapes.h"
#include "engine/scene/Component.h"

namespace engine {

/// The space that a camera sees.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);

    /// May also be true of a box just outside a corner.
    bool Touches(const Bounds& bounds) const;

private:
    std::array<Vec4, 6> planes_;
};

/// Looks along its object's forward axis and fills the screen. Its conversions also work while it is
/// disabled. Screen points are pixels from the bottom left, with z the distance in front of the camera.
class Camera : public Component {
public:
    float fieldOfView = 60;  ///< Vertical.
    float nearClip = 1;
    float farClip = 4000;

    /// The camera that is drawn: of the live ones, the one enabled last. Null when there is none.
    static Camera* Active();

    /// Starts on the near plane.
    Ray ScreenPointToRay(Vec2 point) const;
    /// z is negative behind the camera.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 point) const;

    Mat4 ViewProjection() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    /// Pixels that one unit covers at a distance of one unit.
    float FocalLength() const;
};

}  // namespace engine
