/*
 * Runs one scene's physics step. Bodies and joints are brought up to date first, then changed
 * colliders are sorted into the solids of the simulation, which advances in substeps; the
 * resulting poses are shown, triggers are looked at again, and handlers are told last. States are
 * kept in node-based containers, so the pointers to them held in `bodies_` and elsewhere stay good
 * as more are added.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {
namespace {

/// A step is cut up so that nothing travels farther than this at once, and so passes through nothing.
constexpr float kLongestStride = 1;
constexpr int kLeastSubsteps = 2;
constexpr int kLeastSubstepsForJoints = 4;
constexpr int kMostSubsteps = 10;

}  // namespace

PhysicsWorld::~PhysicsWorld() {
    // Runs while the states, solids and joints still exist; they are destroyed before
    // `simulation_`, which is declared ahead of them.
    simulation_.Close();
}

void PhysicsWorld::Add(RigidBody& body) {
    BodyState& state = states_.try_emplace(&body, body, simulation_).first->second;
    // A body that is enabled again before it was dropped from `bodies_` must not be listed twice.
    if (std::exchange(state.watched, true)) return;
    bodies_.push_back(&state);
    colliders_.SetBody(body.Owner(), &state);
}

void PhysicsWorld::Add(Joint& joint) {
    // A joint enabled again before `ClaimJoints` has dropped it is still listed, and a second
    // entry would tie the bodies twice.
    if (std::none_of(joints_.begin(), joints_.end(),
                     [&](const JointState& state) { return &state.GetJoint() == &joint; }))
        joints_.emplace_back(joint, simulation_);
}

void PhysicsWorld::Step() {
    FollowBodies();
    ClaimJoints();
    colliders_.Refresh();
    SortIntoSolids();
    for (BodyState* body : bodies_) body->BeginStep();
    for (JointState& joint : joints_) joint.BeginStep();
    simulation_.WakeDisturbed();

    Simulate();

    for (BodyState* body : bodies_) {
        body->EndStep();
        body->Show(1);
    }
    // The bodies have to be shown at their final pose first, so that this refresh sees where the
    // step carried them.
    colliders_.Refresh(true);
    meetings_.UpdateTriggers(colliders_, layers_);
    // Cleared before the handlers run, so that whatever they change is kept for the next step.
    colliders_.ClearChanges();
    meetings_.Tell();
}

void PhysicsWorld::Show(float fraction) {
    FollowBodies();
    for (BodyState* body : bodies_) body->Show(fraction);
}

void PhysicsWorld::FollowBodies() {
    std::erase_if(bodies_, [&](BodyState* body) {
        if (body->GetBody().IsLive()) return false;
        colliders_.SetBody(body->GetObject(), nullptr);
        body->Withdraw();
        return true;
    });
    for (BodyState* body : bodies_) body->Follow(colliders_);
    const auto shallower = [](const BodyState* a, const BodyState* b) { return a->Depth() < b->Depth(); };
    if (!std::is_sorted(bodies_.begin(), bodies_.end(), shallower))
        std::stable_sort(bodies_.begin(), bodies_.end(), shallower);
}

void PhysicsWorld::ClaimJoints() {
    // `Claim` only ever sets these flags, so they are cleared before the joints are asked.
    for (BodyState* body : bodies_) body->jointed = body->limb = false;
    joints_.remove_if([](JointState& joint) {
        if (joint.GetJoint().IsLive()) return false;
        joint.Release();
        return true;
    });
    for (JointState& joint : joints_) joint.Claim(colliders_);
}

Solid* PhysicsWorld::SolidFor(const ColliderEntry& entry) {
    if (!entry.watched || entry.trigger) return nullptr;
    // A collider without a body gets a solid of its own.
    return entry.body ? &entry.body->GetSolid() : &statics_.try_emplace(&entry, simulation_).first->second;
}

void PhysicsWorld::SortIntoSolids() {
    for (ColliderEntry* entry : colliders_.Changed()) {
        Solid* solid = SolidFor(*entry);
        // A collider that has become a trigger, been switched off or changed its body leaves its
        // old solid before it joins another.
        if (entry->solid && entry->solid != solid) {
            entry->solid->RemovePart(*entry);
            if (!entry->solid->HasParts()) entry->solid->Withdraw();
        }
        entry->solid = solid;
        if (!solid) continue;

        const Volume& world = entry->volume;
        if (entry->body) {
            const Object& frame = entry->body->GetObject();
            // Parts are placed in the body's frame: with an unrotated body at x = 10, a collider
            // centred at x = 12 becomes a part at x = 2.
            solid->SetPart(*entry, {frame.InverseTransformDirection(world.center - frame.Position()),
                                    Inverse(frame.Rotation()) * world.rotation, world.extents, world.radius});
            continue;
        }
        // The only part sits at the solid's origin, so a collider that merely moves needs no
        // rebuilding.
        solid->SetPart(*entry, {.extents = world.extents, .radius = world.radius});
        if (solid->IsStale())
            solid->Build(0, {}, world.center, world.rotation);
        else
            solid->Place(world.center, world.rotation);
    }
}

int PhysicsWorld::CountSubsteps() {
    int count = 0;
    for (BodyState* body : bodies_) {
        if (!body->IsAwakeInSimulation()) continue;
        const float strides = Length(body->GetBody().Velocity()) * kPhysicsStep / kLongestStride;
        // The small allowance absorbs rounding: 5.005 strides take 5 substeps, 5.2 take 6, and 12
        // are cut to 10. With no body awake the count stays 0.
        count = std::max({count, body->jointed ? kLeastSubstepsForJoints : kLeastSubsteps,
                          static_cast<int>(std::ceil(strides - 0.01f))});
    }
    return std::min(count, kMostSubsteps);
}

void PhysicsWorld::Simulate() {
    const int substeps = CountSubsteps();
    // The remembered contacts stand, so bodies that sleep against each other do not enter contact
    // again on waking.
    if (substeps == 0) return;
    const float share = 1 / static_cast<float>(substeps);
    touching_.clear();
    for (int left = substeps; left > 0; --left) {
        simulation_.Advance(kPhysicsStep * share);
        simulation_.CollectContacts(touching_, left > 1);
        for (JointState& joint : joints_) joint.AddLoad(share);
        for (BodyState* body : bodies_) {
            if (body->IsAwakeInSimulation()) body->LimitSpeed();
        }
    }
    meetings_.UpdateContacts(touching_);
    // Only now is the load complete; a joint judged after one substep could break on a short peak.
    for (JointState& joint : joints_) joint.EndStep();
}

}  // namespace engine
