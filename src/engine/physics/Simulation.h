#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/ColliderIndex.h"
#include "engine/physics/LayerTable.h"

namespace engine {

/// Bullet's world, set up for this scale and for the same result on every run. It holds only solids and
/// joints; triggers and queries are the `ColliderIndex`'s.
class Simulation {
public:
    explicit Simulation(const LayerTable& layers);
    ~Simulation();

    /// Without a layer the body touches nothing.
    void Add(btRigidBody& body, std::optional<int> layer);
    void Add(btTypedConstraint& constraint);
    void Remove(btRigidBody& body);
    void Remove(btTypedConstraint& constraint);
    /// Lets go of everything at once, while it all still exists.
    void Close();

    /// After `body` has been put somewhere else.
    void UpdateBounds(btRigidBody& body);
    /// Notes the place where `body` is now, so that `WakeDisturbed` wakes whatever is near it.
    void WakeAround(const btRigidBody& body);
    void WakeDisturbed();

    void Advance(float seconds);
    /// Appends the pairs that touch now: all of them, or those that the last advance brought together.
    void CollectContacts(std::vector<ColliderPair>& pairs, bool onlyFresh) const;

private:
    const LayerTable& layers_;
    btDefaultCollisionConfiguration configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    /// Sweep and prune: the tree broadphase orders its pairs by address, which differs from run to run.
    bt32BitAxisSweep3 broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::vector<Bounds> disturbed_;
};

}  // namespace engine
