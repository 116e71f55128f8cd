/*
 * Carries a joint through a physics step. `Claim` looks up the bodies and drops a constraint made
 * for other ones, `BeginStep` makes the constraint if need be and sets its frames and limits,
 * `AddLoad` sums the load over the substeps, and `EndStep` measures the gap and destroys an
 * overloaded joint. A constraint exists only while `own_` is set.
 */
#include "engine/physics/JointState.h"

#include "engine/core/Time.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Simulation.h"

namespace engine {
namespace {

constexpr int kJointIterations = 20;
/// Degrees per second at which a limb is brought back inside its limits.
constexpr float kEasingRate = 120;
constexpr int kFirstAngularAxis = 3;

}  // namespace

void JointState::Claim(const ColliderIndex& index) {
    // `NearestBody` may answer with an ancestor's body, so only a body on the object itself is
    // accepted.
    const auto stateOf = [&](const Object& object) {
        BodyState* state = index.NearestBody(&object);
        return state && &state->GetObject() == &object ? state : nullptr;
    };
    BodyState* own = stateOf(joint_.Owner());
    BodyState* connected = joint_.connected_ ? stateOf(joint_.connected_->Owner()) : nullptr;
    // A joint whose connected body is named but not found rests; it must not be tied to the world
    // instead.
    if (joint_.connected_ && !connected) own = nullptr;
    // This comes before the new bodies are stored, because `Release` wakes the old ones.
    if (own != own_ || connected != connected_) Release();
    own_ = own;
    connected_ = connected;
    if (!own_) return;

    own_->jointed = true;
    if (!connected_) return;
    connected_->jointed = true;
    own_->limb |= joint_.limits_ && own_->GetSolid().IsCarriedBy(connected_->GetSolid());
}

void JointState::BeginStep() {
    if (!own_) return;
    Solid& base = connected_ ? connected_->GetSolid() : ground_;
    Solid& own = own_->GetSolid();
    if (!base.HasMass() && !own.HasMass()) return Release();

    // Bones that have no body lie between the limbs, so a limb's place depends on the pose it is let go in.
    const bool tying = !constraint_;
    if (tying && joint_.limits_) joint_.SetAnchor(joint_.Owner().Position());
    if (tying) Tie(base, own);
    // Both origins are counted from the centres of mass, so the second one is the object's own
    // origin. It comes before `EaseLimits`, which reads the angles measured from these frames.
    constraint_->setFrames(ToBullet(joint_.anchor_ - base.CentreOfMass(), joint_.rest_),
                           ToBullet(-own.CentreOfMass(), {}));
    if (joint_.limits_) EaseLimits();
    force_ = torque_ = {};
}

void JointState::Tie(Solid& base, Solid& own) {
    const btTransform unset = btTransform::getIdentity();
    constraint_ = std::make_unique<btGeneric6DofSpring2Constraint>(base.Bullet(), own.Bullet(), unset, unset);
    for (int axis = 0; axis < 3; ++axis) {
        // A limb's limits start wide open, and close on it in `EaseLimits`.
        const float reach = joint_.limits_ ? kPi : 0;
        constraint_->getRotationalLimitMotor(axis)->m_loLimit = -reach;
        constraint_->getRotationalLimitMotor(axis)->m_hiLimit = reach;
    }
    constraint_->setOverrideNumSolverIterations(kJointIterations);
    // Bullet keeps this pointer and writes each substep's load through it, so a `JointState` must
    // not change its address.
    constraint_->setJointFeedback(&feedback_);
    simulation_.Add(*constraint_);
}

void JointState::EaseLimits() {
    const float easing = Radians(kEasingRate) * kPhysicsStep;
    for (int axis = 0; axis < 3; ++axis) {
        // Bullet counts these angles the other way round.
        const float low = -Radians(joint_.limits_->max[axis]), high = -Radians(joint_.limits_->min[axis]);
        btRotationalLimitMotor2& limit = *constraint_->getRotationalLimitMotor(axis);
        if (low > high) {
            // Bullet leaves an axis free when its low limit lies above its high one.
            constraint_->setLimit(kFirstAngularAxis + axis, 1, -1);
            continue;
        }
        const float angle = constraint_->getAngle(axis);
        // The limit closes by one easing a step, or at once as far as the limb already allows. In
        // degrees, with a target of -30, a limit of -50 and an easing of 2, a limb at -49 gets -48
        // and is pushed by 1, while one at -40 gets -40.
        limit.m_loLimit = std::min(low, std::max(limit.m_loLimit + easing, angle));
        limit.m_hiLimit = std::max(high, std::min(limit.m_hiLimit - easing, angle));
    }
}

void JointState::AddLoad(float share) {
    if (!constraint_ || !own_->IsAwakeInSimulation()) return;
    // The shares of a step add up to 1, so the sum is the mean load: four substeps of 100 give
    // 100, not 400.
    force_ += FromBullet(feedback_.m_appliedForceBodyB) * share;
    torque_ += FromBullet(feedback_.m_appliedTorqueBodyB) * share;
}

void JointState::EndStep() {
    if (!constraint_) return;
    constraint_->calculateTransforms();
    joint_.gap_ = constraint_->getCalculatedTransformA().getOrigin().distance(
        constraint_->getCalculatedTransformB().getOrigin());
    if (Length(force_) <= joint_.breakForce && Length(torque_) <= joint_.breakTorque) return;
    joint_.SetEnabled(false);
    joint_.Destroy();
}

void JointState::Release() {
    if (!constraint_) return;
    for (BodyState* state : {own_, connected_}) {
        if (state) state->Wake();
    }
    simulation_.Remove(*constraint_);
    constraint_.reset();
}

}  // namespace engine
