#pragma once

#include "engine/physics/Physics.h"
#include "game/common/Common.h"

namespace game {

/// Every blast pushes away from a point this far below its centre, so that it lifts what it throws.
inline constexpr float kBlastLift = 3;

/// Gravity on and not kinematic.
inline void MakeDynamic(RigidBody& body) {
    body.SetUseGravity(true);
    body.SetKinematic(false);
}

/// Gravity off and kinematic, which also stops it.
inline void Freeze(RigidBody& body) {
    body.SetUseGravity(false);
    body.SetKinematic(true);
}

/// Pushes the bodies within `radius`, each once for every collider of it in reach. `prepare(collider)` is
/// called first for every such collider, with or without a body, and returns false to spare it.
template <class Prepare>
void Blast(float power, Vec3 centre, float radius, Prepare prepare) {
    for (Collider* collider : OverlapSphere(centre, radius)) {
        if (!prepare(*collider)) continue;
        if (RigidBody* body = collider->Body()) body->AddExplosionForce(power, centre, radius, kBlastLift);
    }
}

inline void Blast(float power, Vec3 centre, float radius) {
    Blast(power, centre, radius, [](const Collider&) { return true; });
}

}  // namespace game
