#include "engine/physics/ColliderIndex.h"

#include <algorithm>

#include "engine/physics/BodyState.h"
#include "engine/physics/BulletMath.h"

namespace engine {
namespace {

/// A leaf is this much larger than its collider, so that small moves leave the tree alone.
constexpr float kLeafMargin = 0.25f;

btDbvtVolume ToLeafVolume(const Bounds& bounds) {
    return btDbvtVolume::FromCE(ToBullet(bounds.center), ToBullet(bounds.extents));
}

struct Collect : btDbvt::ICollide {
    explicit Collect(std::vector<ColliderEntry*>& into) : found(into) { found.clear(); }

    using ICollide::Process;
    void Process(const btDbvtNode* leaf) override {
        found.push_back(static_cast<ColliderEntry*>(leaf->data));
    }

    std::vector<ColliderEntry*>& found;
};

void SortByAge(std::vector<ColliderEntry*>& entries) {
    std::sort(entries.begin(), entries.end(),
              [](const ColliderEntry* a, const ColliderEntry* b) { return a->id < b->id; });
}

}  // namespace

void ColliderIndex::Add(Collider& collider) {
    if (!collider.entry_) {
        entries_.push_back({collider, collider.Owner(), static_cast<std::uint32_t>(entries_.size())});
        collider.entry_ = &entries_.back();
    }
    if (!std::exchange(collider.entry_->watched, true)) watched_.push_back(collider.entry_);
}

void ColliderIndex::SetBody(const Object& object, BodyState* body) {
    bodies_[&object] = body;
    bodiesChanged_ = true;
}

BodyState* ColliderIndex::NearestBody(const Object* object) const {
    for (; object; object = object->Parent()) {
        const auto found = bodies_.find(object);
        if (found != bodies_.end() && found->second) return found->second;
    }
    return nullptr;
}

void ColliderIndex::Refresh(bool swept) {
    const bool bodiesChanged = std::exchange(bodiesChanged_, false);
    bool anyRemoved = false;
    for (ColliderEntry* entry : watched_) {
        const Collider& collider = entry->collider;
        if (!collider.IsLive()) {
            Remove(*entry);
            anyRemoved = true;
        } else if (collider.renewed_ || collider.reshaped_ || entry->layer != entry->object.layer ||
                   entry->poseVersion != entry->object.PoseVersion() ||
                   (bodiesChanged && entry->body != NearestBody(&entry->object))) {
            Update(*entry, swept);
        }
    }
    if (anyRemoved) std::erase_if(watched_, [](const ColliderEntry* entry) { return !entry->watched; });
}

void ColliderIndex::Update(ColliderEntry& entry, bool swept) {
    Collider& collider = entry.collider;
    entry.renewed |= std::exchange(collider.renewed_, false);
    collider.reshaped_ = false;
    entry.poseVersion = entry.object.PoseVersion();
    entry.layer = entry.object.layer;
    entry.trigger = collider.IsTrigger();
    entry.body = NearestBody(&entry.object);

    const Vec3 before = entry.volume.center;
    entry.volume = collider.WorldVolume();
    entry.sweep = swept ? entry.volume.center - before : Vec3{};
    entry.bounds = entry.volume.WorldBounds();
    entry.bounds.Encapsulate({entry.bounds.center - entry.sweep, entry.bounds.extents});

    btDbvtVolume leafVolume = ToLeafVolume(entry.bounds);
    if (entry.leaf)
        tree_.update(entry.leaf, leafVolume, ToBullet(entry.sweep), kLeafMargin);
    else
        entry.leaf = tree_.insert(leafVolume, &entry);
    NoteChange(entry);
}

void ColliderIndex::Remove(ColliderEntry& entry) {
    if (entry.leaf) tree_.remove(std::exchange(entry.leaf, nullptr));
    entry.watched = false;
    NoteChange(entry);
}

void ColliderIndex::NoteChange(ColliderEntry& entry) {
    if (!std::exchange(entry.changed, true)) changed_.push_back(&entry);
}

void ColliderIndex::ClearChanges() {
    for (ColliderEntry* entry : changed_) {
        entry->changed = entry->renewed = false;
        entry->sweep = {};
    }
    changed_.clear();
}

const std::vector<ColliderEntry*>& ColliderIndex::Near(const Bounds& bounds) const {
    Collect collect{near_};
    tree_.collideTVNoStackAlloc(tree_.m_root, ToLeafVolume(bounds), stack_, collect);
    return near_;
}

std::vector<Collider*> ColliderIndex::Overlapping(const Volume& volume, LayerMask mask) const {
    std::vector<ColliderEntry*> near = Near(volume.WorldBounds());
    SortByAge(near);
    std::vector<Collider*> found;
    for (ColliderEntry* entry : near) {
        if ((mask & MaskOf(entry->layer)) && entry->volume.Overlaps(volume))
            found.push_back(&entry->collider);
    }
    return found;
}

std::optional<RayHit> ColliderIndex::Raycast(const Ray& ray, float maxDistance, LayerMask mask) const {
    constexpr float kFarthest = 1e6f;
    if (maxDistance <= 0 || ray.direction == Vec3{}) return {};
    Collect collect{near_};
    btDbvt::rayTest(tree_.m_root, ToBullet(ray.origin),
                    ToBullet(ray.PointAt(std::min(maxDistance, kFarthest))), collect);
    SortByAge(near_);

    std::optional<RayHit> nearest;
    for (ColliderEntry* entry : near_) {
        if (!(mask & MaskOf(entry->layer))) continue;
        const std::optional<float> distance = entry->volume.HitDistance(ray);
        if (!distance || *distance > maxDistance || (nearest && nearest->distance <= *distance)) continue;
        Object& object = entry->body ? entry->body->GetObject() : entry->object;
        nearest = RayHit{&object, &entry->collider, ray.PointAt(*distance), *distance};
    }
    return nearest;
}

}  // namespace engine
