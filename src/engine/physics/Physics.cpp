#include "engine/physics/Physics.h"

#include "engine/core/Time.h"
#include "engine/physics/PhysicsFrame.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

PhysicsWorld& ActiveWorld() {
    return ActiveScene().System<PhysicsWorld>();
}

}  // namespace

std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, LayerMask mask) {
    ColliderIndex& colliders = ActiveWorld().Colliders();
    colliders.Refresh();
    return colliders.Raycast(ray, maxDistance, mask);
}

std::vector<Collider*> OverlapSphere(Vec3 centre, float radius, LayerMask mask) {
    ColliderIndex& colliders = ActiveWorld().Colliders();
    colliders.Refresh();
    return colliders.Overlapping({.center = centre, .radius = radius}, mask);
}

void SetLayersMet(int layer, LayerMask others) {
    ActiveWorld().Layers().Set(layer, others);
}

void StepPhysics() {
    ActiveWorld().Step();
}

void InterpolateBodies() {
    // In step with the frames there is nothing to smooth, and showing the newest pose saves a frame of lag.
    constexpr float kSameLength = 1e-6f;
    if (std::abs(FrameTime() - kPhysicsStep) > kSameLength) ActiveWorld().Show(PhysicsStepFraction());
}

}  // namespace engine
