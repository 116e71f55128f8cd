#include "engine/physics/BodyState.h"

#include "engine/core/Time.h"
#include "engine/physics/BulletMath.h"

namespace engine {
namespace {

Vec3 Capped(Vec3 v, float most) {
    const float length = Length(v);
    return length > most ? v * (most / length) : v;
}

}  // namespace

void BodyState::Follow(const ColliderIndex& index) {
    const Pose now{object_.Position(), object_.Rotation()};
    const bool first = !poseVersion_;
    if (body_.kinematic_ || first) {
        placed_ |= current_ != now;
        previous_ = current_ = shown_ = now;
    }
    if (std::exchange(poseVersion_, object_.PoseVersion()) == object_.PoseVersion()) return;

    if (now.position != shown_.position) previous_.position = current_.position = now.position;
    if (now.rotation != shown_.rotation) {
        // Only the change is taken over. The object may show a pose short of the last step's, and a body
        // that is turned a little every frame would otherwise lose that much of its spin each time.
        const Quat turn = now.rotation * Inverse(shown_.rotation);
        previous_.rotation = Normalized(turn * previous_.rotation);
        current_.rotation = Normalized(turn * current_.rotation);
    }
    if (now != shown_) {
        placed_ = true;
        body_.Wake();
    }
    shown_ = now;

    BodyState* carrier = index.NearestBody(object_.Parent());
    solid_.carrier = carrier ? &carrier->solid_ : nullptr;
    depth_ = 0;
    for (const Object* above = object_.Parent(); above; above = above->Parent()) ++depth_;
}

void BodyState::BeginStep() {
    previous_ = current_;
    const bool disturbed = placed_ || body_.impulse_ != Vec3{} || body_.angularImpulse_ != Vec3{};
    UpdateSolid();
    if (body_.kinematic_) return;

    btRigidBody& simulated = solid_.Bullet();
    if (body_.sleeping_) {
        simulated.forceActivationState(ISLAND_SLEEPING);
        return;
    }
    ApplyPushes();
    if (!solid_.HasMass()) return Coast();
    if (disturbed || !simulated.isActive()) simulated.activate();
    simulated.setLinearVelocity(ToBullet(body_.velocity_));
    simulated.setAngularVelocity(ToBullet(body_.angularVelocity_));
}

void BodyState::UpdateSolid() {
    const bool hasMass = !body_.kinematic_ && (solid_.HasParts() || jointed);
    if (!built_ || solid_.IsStale() || body_.massChanged_ || hasMass != solid_.HasMass()) {
        if (built_) body_.Wake();
        solid_.Build(hasMass ? body_.mass_ : 0, body_.inertia_, current_.position, current_.rotation);
        solid_.Bullet().setAngularFactor(body_.rotationFrozen_ ? 0 : 1);
        body_.centreOfMass_ = solid_.CentreOfMass();
        body_.massChanged_ = false;
        built_ = true;
    } else if (placed_) {
        solid_.Place(current_.position, current_.rotation);
    }
    placed_ = false;
    if (hasMass) solid_.Bullet().setGravity(ToBullet(body_.useGravity_ ? kGravity : Vec3{}));
}

void BodyState::ApplyPushes() {
    const Vec3 spread = solid_.Spread();
    const Vec3 inertia = body_.inertia_.value_or(solid_.HasParts() ? spread * body_.mass_ : Vec3{1});
    const float gyrationRadius = std::sqrt((spread.x + spread.y + spread.z) / 3);
    const Vec3 twist =
        std::exchange(body_.angularImpulse_, {}) + std::exchange(body_.tumble_, {}) * gyrationRadius;

    const Vec3 velocity = body_.velocity_ + std::exchange(body_.impulse_, {}) / body_.mass_;
    const Vec3 spin =
        body_.angularVelocity_ + current_.rotation * (Inverse(current_.rotation) * twist / inertia);
    body_.velocity_ = Capped(velocity / (1 + body_.drag * kPhysicsStep), body_.maxSpeed);
    body_.angularVelocity_ = Capped(spin / (1 + body_.angularDrag * kPhysicsStep),
                                    body_.rotationFrozen_ ? 0 : body_.maxAngularSpeed);
}

void BodyState::Coast() {
    if (body_.useGravity_)
        body_.velocity_ = Capped(body_.velocity_ + kGravity * kPhysicsStep, body_.maxSpeed);
    current_.position += body_.velocity_ * kPhysicsStep;
    const Vec3 axis = Normalized(body_.angularVelocity_);
    if (axis == Vec3{}) return;
    const float degrees = Degrees(Length(body_.angularVelocity_)) * kPhysicsStep;
    current_.rotation = Normalized(AngleAxis(degrees, axis) * current_.rotation);
}

void BodyState::LimitSpeed() {
    btRigidBody& simulated = solid_.Bullet();
    body_.velocity_ = Capped(FromBullet(simulated.getLinearVelocity()), body_.maxSpeed);
    body_.angularVelocity_ = Capped(FromBullet(simulated.getAngularVelocity()), body_.maxAngularSpeed);
    simulated.setLinearVelocity(ToBullet(body_.velocity_));
    simulated.setAngularVelocity(ToBullet(body_.angularVelocity_));
}

void BodyState::EndStep() {
    if (!solid_.HasMass()) return;
    const bool awake = solid_.Bullet().isActive();
    if (awake || !body_.sleeping_) {
        current_ = {solid_.Position(), solid_.Rotation()};
        LimitSpeed();
    }
    body_.sleeping_ = !awake;
}

void BodyState::Show(float fraction) {
    if (body_.kinematic_) return;
    const bool still = previous_ == current_;
    // A changed version means that a parent has just been shown, and has dragged the object along.
    if (std::exchange(settled_, still) && still && poseVersion_ == object_.PoseVersion()) return;

    const Quat rotation =
        fraction < 1 ? Lerp(previous_.rotation, current_.rotation, fraction) : current_.rotation;
    if (limb)
        object_.SetRotation(rotation);
    else
        object_.SetPose(Lerp(previous_.position, current_.position, fraction), rotation);
    shown_ = {object_.Position(), object_.Rotation()};
    poseVersion_ = object_.PoseVersion();
}

void BodyState::Withdraw() {
    solid_.Withdraw();
    solid_.carrier = nullptr;
    poseVersion_.reset();
    watched = built_ = false;
}

}  // namespace engine
