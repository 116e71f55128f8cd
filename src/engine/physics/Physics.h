#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Joints.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Layers.h"

/// The physics of the active scene. Queries hit triggers too, and see every object as it stands now.
namespace engine {

inline constexpr Vec3 kGravity{0, -98, 0};

struct RayHit {
    Object* object =
        nullptr;  ///< The object of the collider's body, or the collider's own where it has none.
    Collider* collider = nullptr;
    Vec3 point;
    float distance = 0;
};

/// The nearest collider that the ray enters.
std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, LayerMask mask = kDefaultRaycastLayers);
/// Every enabled collider that reaches into the sphere.
std::vector<Collider*> OverlapSphere(Vec3 centre, float radius, LayerMask mask = kAllLayers);

/// Makes `layer` meet the layers of `others` and no others, both ways round. In a new scene all layers meet.
void SetLayersMet(int layer, LayerMask others);

}  // namespace engine
