#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <deque>
#include <unordered_map>
#include <vector>

#include "engine/physics/Physics.h"

namespace engine {

class BodyState;
class Solid;

/// A collider as it was at the index's last refresh.
struct ColliderEntry {
    Collider& collider;
    Object& object;
    std::uint32_t id;  ///< Counts up: the way to order colliders without using addresses.
    std::uint32_t poseVersion = 0;
    int layer = 0;
    bool watched = false;  ///< False once it is switched off.
    bool trigger = false;
    bool changed = false;  ///< It is listed in `ColliderIndex::Changed`.
    bool renewed = false;  ///< Since the last step it has been switched on, or between solid and trigger.
    BodyState* body = nullptr;
    Volume volume;
    Vec3 sweep;     ///< How far the last step carried it.
    Bounds bounds;  ///< Of the whole sweep.
    btDbvtNode* leaf = nullptr;
    Solid* solid = nullptr;  ///< What it is a part of in the simulation.
};

/// Two colliders that meet, the older one first.
struct ColliderPair {
    ColliderPair(ColliderEntry& a, ColliderEntry& b)
        : first(a.id < b.id ? &a : &b),
          second(a.id < b.id ? &b : &a),
          key(std::uint64_t{first->id} << 32 | second->id) {}

    bool operator==(const ColliderPair& other) const { return key == other.key; }
    bool operator<(const ColliderPair& other) const { return key < other.key; }

    ColliderEntry* first;
    ColliderEntry* second;
    std::uint64_t key;
};

/// Every enabled collider, solid or trigger, in a tree of bounds. Nothing tells it of a change: a refresh
/// looks at each collider's pose version, which costs little, and works only on those that differ.
class ColliderIndex {
public:
    void Add(Collider& collider);
    /// Makes `body` the owner of the colliders on and below `object`; null takes that back.
    void SetBody(const Object& object, BodyState* body);
    /// The body of `object` or of its nearest ancestor that has one.
    BodyState* NearestBody(const Object* object) const;

    /// `swept` says that what has moved was carried there by a physics step, rather than put there.
    void Refresh(bool swept = false);
    /// What has come, gone, moved or changed since `ClearChanges`.
    const std::vector<ColliderEntry*>& Changed() const { return changed_; }
    void ClearChanges();

    std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, LayerMask mask) const;
    /// Oldest first.
    std::vector<Collider*> Overlapping(const Volume& volume, LayerMask mask) const;
    /// The colliders whose bounds may touch `bounds`, in no order; good until the next query.
    const std::vector<ColliderEntry*>& Near(const Bounds& bounds) const;

private:
    void Update(ColliderEntry& entry, bool swept);
    void Remove(ColliderEntry& entry);
    void NoteChange(ColliderEntry& entry);

    std::deque<ColliderEntry> entries_;
    std::vector<ColliderEntry*> watched_, changed_;
    std::unordered_map<const Object*, BodyState*> bodies_;
    bool bodiesChanged_ = false;
    btDbvt tree_;
    mutable btNodeStack stack_;
    mutable std::vector<ColliderEntry*> near_;
};

}  // namespace engine
