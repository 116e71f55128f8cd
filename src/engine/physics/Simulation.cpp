/*
 * Wraps a Bullet dynamics world and feeds it the bodies that `Solid` prepares. A body enters
 * through Add, is stepped by Advance, and shows its touches through CollectContacts, which finds
 * the colliders again by way of the `Solid` in each body's user pointer. Places where something
 * moved or vanished gather in `disturbed_` until WakeDisturbed rouses the sleepers near them and
 * empties the list. Steps skip bodies that are asleep or static, so whoever moves one must also
 * call UpdateBounds.
 */
#include "engine/physics/Simulation.h"

#include <algorithm>

#include "engine/physics/BulletMath.h"
#include "engine/physics/Solid.h"

namespace engine {
namespace {

constexpr float kWorldReach = 10000;
// The broadphase allocates its handles up front, so this caps the bodies in the world at one time.
constexpr unsigned kMostSolids = 4096;
constexpr int kPooledContacts = 1024;  ///< More than this go on the heap.
constexpr int kIterations = 10;
constexpr float kJointErrorMended = 0.5f;  ///< Share per substep.
constexpr float kSlowestBounce = 6;        ///< Slower impacts do not bounce, so that things come to rest.
constexpr float kSecondsToSleep = 0.6f;
constexpr float kWakeReach = 0.5f;

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = kPooledContacts;
    info.m_defaultMaxCollisionAlgorithmPoolSize = kPooledContacts;
    return info;
}

// Takes the place of Bullet's product: 0.2 against 0.6 gives 0.4 here, where the product would
// give 0.12.
float MeanFriction(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getFriction() + b->getFriction()) / 2;
}

// One bouncy partner is enough, so a ball still bounces on a floor of bounciness 0.
float GreaterBounciness(const btCollisionObject* a, const btCollisionObject* b) {
    return std::max(a->getRestitution(), b->getRestitution());
}

/// Keeps a massless passenger from pushing the body that carries it, which would chase it for ever.
class Dispatcher : public btCollisionDispatcher {
public:
    using btCollisionDispatcher::btCollisionDispatcher;

    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        // Bullet promises no order within a pair, so both directions are asked, after its own
        // cheaper test.
        return btCollisionDispatcher::needsCollision(a, b) && !Rides(*a, *b) && !Rides(*b, *a);
    }

private:
    static bool Rides(const btCollisionObject& passenger, const btCollisionObject& carrier) {
        // Bullet marks a body of mass 0 as static, which Solid::Build relies on for obstacles. Two
        // bodies with mass still collide, even when one carries the other.
        return passenger.isStaticObject() && Solid::Of(passenger).IsCarriedBy(Solid::Of(carrier));
    }
};

/// Leaves out the passes over all bodies, asleep or not, that serve features unused here.
class LeanWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    // Solids are built without a motion state, and their poses are read from the body itself.
    void synchronizeMotionStates() override {}

protected:
    // Bullet applies its own damping in this pass, so damping set on a btRigidBody has no effect
    // in this world.
    void predictUnconstraintMotion(btScalar) override {}
    void createPredictiveContacts(btScalar) override {}
    void saveKinematicState(btScalar) override {}
};

// Reads the box stored at the last bounds update. The body must be in the world, since its proxy
// exists only there.
Bounds BoundsOf(const btRigidBody& body) {
    const btBroadphaseProxy& proxy = *body.getBroadphaseProxy();
    return Bounds::FromCorners(FromBullet(proxy.m_aabbMin), FromBullet(proxy.m_aabbMax));
}

}  // namespace

// The world keeps pointers to the dispatcher, broadphase, solver and configuration, so it is
// declared after them and destroyed before them. The layer table is held by reference and must
// outlive the simulation.
Simulation::Simulation(const LayerTable& layers)
    : layers_(layers),
      configuration_(SmallPools()),
      dispatcher_(std::make_unique<Dispatcher>(&configuration_)),
      broadphase_(ToBullet(Vec3{-kWorldReach}), ToBullet(Vec3{kWorldReach}), kMostSolids, nullptr, true),
      world_(std::make_unique<LeanWorld>(dispatcher_.get(), &broadphase_, &solver_, &configuration_)) {
    // These three are globals of Bullet, shared by every world in the process.
    gCalculateCombinedFrictionCallback = MeanFriction;
    gCalculateCombinedRestitutionCallback = GreaterBounciness;
    gDeactivationTime = kSecondsToSleep;

    // A step then refreshes the bounds of active bodies only.
    world_->setForceUpdateAllAabbs(false);
    world_->getDispatchInfo().m_useContinuous = false;
    btContactSolverInfo& solving = world_->getSolverInfo();
    solving.m_numIterations = kIterations;
    solving.m_erp = kJointErrorMended;
    solving.m_restitutionVelocityThreshold = kSlowestBounce;
}

Simulation::~Simulation() = default;

void Simulation::Add(btRigidBody& body, std::optional<int> layer) {
    // A group and mask of 0 fail Bullet's filter against every other body.
    const LayerMask group = layer ? MaskOf(*layer) : 0;
    const LayerMask met = layer ? layers_.MetBy(*layer) : 0;
    // A body taken out while asleep would come back asleep. Forcing the state also overrides those
    // that the plain setter refuses to leave.
    body.forceActivationState(ACTIVE_TAG);
    body.setDeactivationTime(0);
    world_->addRigidBody(&body, static_cast<int>(group), static_cast<int>(met));
    // Adding stores the bare box of the shape. This widens it by the contact margin, which a
    // static body would not get from a step.
    UpdateBounds(body);
}

void Simulation::Add(btTypedConstraint& constraint) {
    world_->addConstraint(&constraint, true);
}

void Simulation::Remove(btRigidBody& body) {
    // Solid::Build withdraws before its first Add as well, so a body that was never added must be
    // accepted.
    if (body.isInWorld()) world_->removeRigidBody(&body);
    // Island and solver marks stay in a body after removal; clearing them lets it return like a
    // new one.
    body.setIslandTag(-1);
    body.setCompanionId(-1);
}

void Simulation::Remove(btTypedConstraint& constraint) {
    world_->removeConstraint(&constraint);
}

void Simulation::Close() {
    // Bullet's destructor clears the proxy of each body still inside, so those bodies must be
    // alive. Afterwards isInWorld is false for them, and the calls guarded by it do nothing.
    world_.reset();
}

void Simulation::UpdateBounds(btRigidBody& body) {
    if (body.isInWorld()) world_->updateSingleAabb(&body);
}

void Simulation::WakeAround(const btRigidBody& body) {
    if (!body.isInWorld()) return;
    // The bounds are copied, so the body may be moved or removed before WakeDisturbed runs.
    disturbed_.push_back(BoundsOf(body));
    disturbed_.back().extents += kWakeReach;
}

void Simulation::WakeDisturbed() {
    if (disturbed_.empty()) return;
    auto& bodies = world_->getNonStaticRigidBodies();
    for (int i = 0; i < bodies.size(); ++i) {
        if (bodies[i]->isActive()) continue;
        const Bounds bounds = BoundsOf(*bodies[i]);
        if (std::any_of(disturbed_.begin(), disturbed_.end(),
                        [&](const Bounds& place) { return place.Intersects(bounds); }))
            bodies[i]->activate();
    }
    disturbed_.clear();
}

void Simulation::Advance(float seconds) {
    // With 0 substeps Bullet makes one step of exactly `seconds`, instead of cutting the time into
    // its own fixed steps. A time of 0 makes no step.
    world_->stepSimulation(seconds, 0);
}

void Simulation::CollectContacts(std::vector<ColliderPair>& pairs, bool onlyFresh) const {
    for (int i = 0; i < dispatcher_->getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher_->getManifoldByIndexInternal(i);
        // A manifold exists as soon as two bounds overlap, before anything touches.
        if (manifold.getNumContacts() == 0) continue;
        // A manifold lies between two single shapes, so its first point speaks for all.
        const btManifoldPoint& point = manifold.getContactPoint(0);
        // Bullet ages a point at each refresh, so one made by the last step has reached 1 at most.
        if (onlyFresh && point.getLifeTime() > 1) continue;
        pairs.emplace_back(Solid::Of(*manifold.getBody0()).PartAt(point.m_index0),
                           Solid::Of(*manifold.getBody1()).PartAt(point.m_index1));
    }
}

}  // namespace engine
