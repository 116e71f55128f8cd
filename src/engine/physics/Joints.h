#pragma once

#include <limits>
#include <optional>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// Ties the body on its object, at the object's origin, to another body. The two no longer collide.
/// The tie is made in the pose that both have when the joint is created.
class Joint : public Component {
public:
    static constexpr float kUnbreakable = std::numeric_limits<float>::infinity();

    /// A joint that carries more than either of these destroys itself: hold it in a `Ref`.
    float breakForce = kUnbreakable;
    float breakTorque = kUnbreakable;

    /// Null when the joint ties its body to the world.
    RigidBody* ConnectedBody() const { return connected_; }
    /// Ties the body, as it stands now, to another one.
    void SetConnectedBody(RigidBody* connected);
    /// Moves the point at which the object's origin is held to this world position.
    void SetAnchor(Vec3 position);

    /// How far the last step left the body from its anchor.
    float Gap() const { return gap_; }

    void OnCreate() override;
    void OnEnable() override;

protected:
    /// Degrees about the object's axes.
    struct Limits {
        Vec3 min, max;
    };

    Joint(RigidBody* connected, std::optional<Limits> limits) : connected_(connected), limits_(limits) {}

private:
    friend class JointState;

    RigidBody* connected_;
    std::optional<Limits> limits_;  ///< None for a joint that does not turn.
    Vec3 anchor_;                   ///< In the connected body's axes, in world units.
    Quat rest_;                     ///< In the connected body's axes.
    float gap_ = 0;
};

/// Holds its body fast to the connected body, or where it is when there is none.
class FixedJoint : public Joint {
public:
    explicit FixedJoint(RigidBody* connected = nullptr) : Joint(connected, std::nullopt) {}
};

/// A limb's joint. It turns between limits in degrees about the object's x, y and z (y within 80 either way);
/// an axis whose minimum lies above its maximum is free. A limb that is let go beyond its limits is eased
/// back. The physics only turns the limb's object, so that a skin over it never stretches.
class RagdollJoint : public Joint {
public:
    RagdollJoint(RigidBody* connected, Vec3 minAngles, Vec3 maxAngles)
        : Joint(connected, Limits{minAngles, maxAngles}) {}
};

}  // namespace engine
