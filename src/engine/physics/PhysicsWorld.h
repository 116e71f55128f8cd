#pragma once

#include <list>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/physics/BodyState.h"
#include "engine/physics/ColliderIndex.h"
#include "engine/physics/JointState.h"
#include "engine/physics/LayerTable.h"
#include "engine/physics/Meetings.h"
#include "engine/physics/Simulation.h"
#include "engine/scene/Scene.h"

namespace engine {

/// One scene's physics. Components only announce themselves when they are enabled; every other change is
/// picked up at the next step or query, which is why handlers may change anything.
class PhysicsWorld : public SceneSystem {
public:
    ~PhysicsWorld() override;

    ColliderIndex& Colliders() { return colliders_; }
    LayerTable& Layers() { return layers_; }
    void Add(RigidBody& body);
    void Add(Joint& joint);

    void Step();
    /// Shows the bodies at this share of the way through the last step.
    void Show(float fraction);

private:
    void FollowBodies();
    void ClaimJoints();
    void SortIntoSolids();
    Solid* SolidFor(const ColliderEntry& entry);
    void Simulate();
    int CountSubsteps();

    LayerTable layers_;
    ColliderIndex colliders_;
    Meetings meetings_;
    Simulation simulation_{layers_};
    std::unordered_map<const RigidBody*, BodyState> states_;
    std::unordered_map<const ColliderEntry*, Solid> statics_;
    std::vector<BodyState*> bodies_;  ///< The enabled ones, parents first.
    std::list<JointState> joints_;
    std::vector<ColliderPair> touching_;
};

inline PhysicsWorld& WorldOf(const Component& component) {
    return component.Owner().GetScene().System<PhysicsWorld>();
}

}  // namespace engine
