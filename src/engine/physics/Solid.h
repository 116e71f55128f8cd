#pragma once

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/ColliderIndex.h"

namespace engine {

class Simulation;

/// One object of the simulation: the solid colliders of a body, or a single static collider. Without mass it
/// is an obstacle that only moves by being placed.
class Solid {
public:
    explicit Solid(Simulation& simulation);
    Solid(const Solid&) = delete;
    Solid& operator=(const Solid&) = delete;

    static Solid& Of(const btCollisionObject& object) {
        return *static_cast<Solid*>(object.getUserPointer());
    }

    /// Adds or updates a part; `local` is in the solid's own axes, in world units.
    void SetPart(ColliderEntry& entry, const Volume& local);
    void RemovePart(const ColliderEntry& entry);
    bool HasParts() const { return !parts_.empty(); }
    /// The collider behind the shape index of a contact point.
    ColliderEntry& PartAt(int index) const;

    /// Its parts have changed since `Build`.
    bool IsStale() const { return stale_; }
    /// Makes the shape and puts it into the simulation, unless it has neither parts nor mass.
    void Build(float mass, std::optional<Vec3> inertia, Vec3 position, Quat rotation);
    void Place(Vec3 position, Quat rotation);
    void Withdraw();

    bool HasMass() const { return body_.getInvMass() > 0; }
    Vec3 CentreOfMass() const { return centreOfMass_; }
    /// Inertia about its own axes, per unit of mass.
    Vec3 Spread() const { return spread_; }
    Vec3 Position() const;
    Quat Rotation() const;
    btRigidBody& Bullet() { return body_; }

    /// The solid of the next body up the hierarchy.
    const Solid* carrier = nullptr;
    bool IsCarriedBy(const Solid& other) const;

private:
    struct Part {
        ColliderEntry* entry;
        Volume local;
        int layer;
    };

    void Weigh();
    void MakeShape();
    void SetTransform(Vec3 position, Quat rotation);

    Simulation& simulation_;
    std::vector<Part> parts_;
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;  ///< The last is the whole.
    btRigidBody body_;
    Vec3 centreOfMass_, spread_;
    Vec3 noticedAt_;  ///< Where it was when its neighbours were last woken.
    Quat noticedRotation_;
    bool stale_ = false;
};

}  // namespace engine
