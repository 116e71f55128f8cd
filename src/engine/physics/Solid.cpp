/*
 * Gathers collider parts into one Bullet body whose origin is the parts' common centre of mass.
 * SetPart and RemovePart only mark the solid stale; Build then takes the body out of the world,
 * weighs and shapes it anew and puts it back. SetTransform and Position convert between the
 * object's pose and Bullet's, so `centreOfMass_` must be up to date before either is used. The
 * order of `parts_` is also the order of the child shapes, by which PartAt leads a contact back to
 * its collider.
 */
#include "engine/physics/Solid.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "engine/physics/BulletMath.h"
#include "engine/physics/Simulation.h"

namespace engine {
namespace {

/// A part's place in its solid is worked out from world poses, so it wavers by less than this.
constexpr float kSamePlace = 0.01f;
/// An obstacle that creeps less than this, in units or degrees, leaves its neighbours asleep.
constexpr float kNoticedMove = 0.1f;
constexpr float kNoticedTurn = 1;
/// Boxes are never thinner than this, or their collision margin would turn them inside out.
constexpr float kLeastExtent = 0.05f;
/// A solid that stays slower than both falls asleep.
constexpr float kRestingSpeed = 1.5f;
constexpr float kRestingAngularSpeed = 0.5f;

// SetPart compares with the stored place and leaves that untouched on a match, so a slow drift
// adds up until it counts as a change.
bool IsSame(const Volume& a, const Volume& b) {
    return Distance(a.center, b.center) < kSamePlace && Distance(a.extents, b.extents) < kSamePlace &&
           std::abs(a.radius - b.radius) < kSamePlace && Approximately(a.rotation, b.rotation);
}

/// Half the size of the box that stands in for a volume when it is weighed.
Vec3 WeighedExtents(const Volume& volume) {
    // A sphere of radius 1 is weighed as a box of half size 0.8. Its inertia per unit of mass is
    // then 2 * 0.64 / 3, about 0.43, close to the true 0.4.
    constexpr float kRoundToBox = 0.8f;
    return glm::max(volume.extents + volume.radius * kRoundToBox, kLeastExtent);
}

float WeightOf(const Volume& volume) {
    const Vec3 extents = WeighedExtents(volume);
    // An eighth of the box's volume. Only the ratios between parts matter, so the factor cancels
    // out.
    return extents.x * extents.y * extents.z;
}

std::unique_ptr<btCollisionShape> ShapeOf(const Volume& volume) {
    if (!volume.IsRound())
        return std::make_unique<btBoxShape>(ToBullet(glm::max(volume.extents, kLeastExtent)));
    if (volume.extents.y == 0) return std::make_unique<btSphereShape>(volume.radius);
    // Bullet wants the full distance between the cap centres: half a stretch of 0.5 with radius
    // 0.5 passes 1 and stands 2 high.
    return std::make_unique<btCapsuleShape>(volume.radius, 2 * volume.extents.y);
}

}  // namespace

Solid::Solid(Simulation& simulation) : simulation_(simulation), body_(0, nullptr, nullptr) {
    // `Of` casts this pointer back, so a solid must stay at one address.
    body_.setUserPointer(this);
    // Otherwise adding a body with mass would give it the world's gravity.
    body_.setFlags(BT_DISABLE_WORLD_GRAVITY);
    body_.setSleepingThresholds(kRestingSpeed, kRestingAngularSpeed);
}

// Parts are told apart by the address of their entry, which must stay valid until RemovePart.
void Solid::SetPart(ColliderEntry& entry, const Volume& local) {
    const Part wanted{&entry, local, entry.layer};
    const auto part =
        std::find_if(parts_.begin(), parts_.end(), [&](const Part& each) { return each.entry == &entry; });
    if (part == parts_.end())
        parts_.push_back(wanted);
    else if (!IsSame(part->local, local) || part->layer != entry.layer)
        *part = wanted;
    else
        return;
    stale_ = true;
}

void Solid::RemovePart(const ColliderEntry& entry) {
    std::erase_if(parts_, [&](const Part& each) { return each.entry == &entry; });
    stale_ = true;
}

ColliderEntry& Solid::PartAt(int index) const {
    // A compound reports the child's index, a lone shape no usable one, and parts may have gone
    // since the shape was built; whatever is out of range falls back to the first part. At least
    // one part must exist.
    return *parts_[index > 0 && index < std::ssize(parts_) ? index : 0].entry;
}

void Solid::Build(float mass, std::optional<Vec3> inertia, Vec3 position, Quat rotation) {
    // Comes first, so that the neighbours are woken at the old place and the shape is never
    // swapped inside the world.
    Withdraw();
    // The empty check catches the first build of a solid without parts. When only the mass
    // changed, the old shape is kept.
    if (std::exchange(stale_, false) || shapes_.empty()) {
        Weigh();
        MakeShape();
    }
    if (!inertia) inertia = HasParts() ? spread_ * mass : Vec3{1};
    // Mass 0 makes the body static in Bullet.
    body_.setMassProps(mass, ToBullet(mass > 0 ? *inertia : Vec3{}));
    body_.setLinearVelocity({0, 0, 0});
    body_.setAngularVelocity({0, 0, 0});
    // Needs the centre of mass from Weigh, and must precede Add, which takes the bounds from this
    // pose.
    SetTransform(position, rotation);
    noticedAt_ = position;
    noticedRotation_ = rotation;

    // The first part's layer stands for the whole solid.
    if (HasParts())
        simulation_.Add(body_, parts_.front().layer);
    else if (HasMass())
        simulation_.Add(body_, std::nullopt);
}

// Finds the mean position and the mean squared distance along each axis, weighted by volume. Two
// cubes of half size 0.5 at x = 0 and x = 2 have their centre at 1 and squares of (1.083, 0.083,
// 0.083), so the spread is (0.167, 1.167, 1.167).
void Solid::Weigh() {
    float weight = 0;
    Vec3 moment, squares;
    for (const Part& part : parts_) {
        weight += WeightOf(part.local);
        moment += part.local.center * WeightOf(part.local);
    }
    centreOfMass_ = HasParts() ? moment / weight : Vec3{};
    for (const Part& part : parts_) {
        const Vec3 offset = part.local.center - centreOfMass_;
        const glm::mat3 axes = glm::mat3_cast(part.local.rotation);
        const Vec3 extents = WeighedExtents(part.local);
        Vec3 own;
        // Along its own axis a box of half size h has a mean square of h * h / 3. Turning it into
        // the solid's axes keeps only the diagonal terms.
        for (int i = 0; i < 3; ++i) own += axes[i] * axes[i] * (extents[i] * extents[i] / 3);
        squares += (own + offset * offset) * (WeightOf(part.local) / weight);
    }
    // Inertia about an axis counts the other two directions, hence the total less its own.
    spread_ = Vec3{squares.x + squares.y + squares.z} - squares;
}

void Solid::MakeShape() {
    shapes_.clear();
    float friction = 0, bounciness = 0;
    for (const Part& part : parts_) {
        shapes_.push_back(ShapeOf(part.local));
        friction += part.entry->collider.friction / static_cast<float>(parts_.size());
        bounciness = std::max(bounciness, part.entry->collider.bounciness);
    }
    // Bullet does not add a body that has no shape, so one with mass but no colliders gets an
    // empty one.
    if (parts_.empty()) {
        shapes_.push_back(std::make_unique<btEmptyShape>());
    } else if (parts_.size() > 1 || !Approximately(parts_.front().local.rotation, {})) {
        // A lone unturned part needs no compound, as its centre is already the body's origin. The
        // compound does not own its children; `shapes_` keeps them alive.
        auto whole = std::make_unique<btCompoundShape>(false, static_cast<int>(parts_.size()));
        for (std::size_t i = 0; i < parts_.size(); ++i) {
            const Volume& local = parts_[i].local;
            whole->addChildShape(ToBullet(local.center - centreOfMass_, local.rotation), shapes_[i].get());
        }
        shapes_.push_back(std::move(whole));
    }
    body_.setCollisionShape(shapes_.back().get());
    body_.setFriction(friction);
    body_.setRestitution(bounciness);
}

void Solid::Place(Vec3 position, Quat rotation) {
    // Measured from the last noticed pose, not the last one: creeping 0.04 at a time is noticed on
    // the third move, at 0.12.
    const bool noticed =
        Distance(position, noticedAt_) > kNoticedMove || Angle(rotation, noticedRotation_) > kNoticedTurn;
    // Marks the place being left. The call after UpdateBounds marks the new one, because
    // WakeAround reads the stored bounds.
    if (noticed) simulation_.WakeAround(body_);
    SetTransform(position, rotation);
    simulation_.UpdateBounds(body_);
    if (!noticed) return;
    simulation_.WakeAround(body_);
    noticedAt_ = position;
    noticedRotation_ = rotation;
}

void Solid::Withdraw() {
    // Must precede the removal, which takes the bounds away.
    simulation_.WakeAround(body_);
    simulation_.Remove(body_);
}

void Solid::SetTransform(Vec3 position, Quat rotation) {
    body_.setCenterOfMassTransform(ToBullet(position + rotation * centreOfMass_, rotation));
}

Vec3 Solid::Position() const {
    // Undoes the shift made in SetTransform: the centre of mass lies at the body's origin, so the
    // object lies at its negative.
    return FromBullet(body_.getWorldTransform()(ToBullet(-centreOfMass_)));
}

Quat Solid::Rotation() const {
    return FromBullet(body_.getOrientation());
}

bool Solid::IsCarriedBy(const Solid& other) const {
    // Climbs the chain of carriers until it meets `other` or runs out, so the chain must not form
    // a loop.
    return carrier && (carrier == &other || carrier->IsCarriedBy(other));
}

}  // namespace engine
