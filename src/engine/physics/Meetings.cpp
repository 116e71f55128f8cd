/*
 * Finds the collider pairs that have begun to meet and notifies both sides. The two updates
 * compare the pairs of this step with the remembered ones and queue the new ones, but call no
 * handler; `Tell` sends the queues and empties them. The remembered lists must stay sorted by key,
 * since the set difference, the binary search and the merge all rely on it.
 */
#include "engine/physics/Meetings.h"

#include "engine/physics/BodyState.h"

namespace engine {
namespace {

using Notification = void (Component::*)(Collider&);

/// Tries poses along the last step, close enough together that neither can pass through the other.
bool MetDuringStep(const ColliderEntry& a, const ColliderEntry& b) {
    constexpr float kLeastStride = 0.25f;
    // The motion of `a` as seen from `b`, so that `b` can be held still while `a` is walked back
    // from its end pose.
    const Vec3 sweep = a.sweep - b.sweep;
    // The lower bound keeps very thin volumes from causing a division by zero or a huge number of
    // tries.
    const float stride = std::max(a.volume.HalfThickness() + b.volume.HalfThickness(), kLeastStride);
    // With a stride of 1 and a sweep of 3.5 there are 4 tries, 0.875 apart. Without a sweep only
    // the end pose is tried.
    const int tries = 1 + static_cast<int>(Length(sweep) / stride);
    Volume passing = a.volume;
    for (int i = 0; i < tries; ++i) {
        if (passing.Overlaps(b.volume)) return true;
        passing.center -= sweep / static_cast<float>(tries);
    }
    return false;
}

void TellSide(const ColliderEntry& side, Notification notification, Collider& other) {
    Object* bodyObject = side.body ? &side.body->GetObject() : &side.object;
    side.object.Notify(notification, other);
    if (bodyObject != &side.object) bodyObject->Notify(notification, other);
}

void TellPair(const ColliderPair& pair, Notification notification) {
    // Looked at again for each pair, because a handler called for an earlier pair may have
    // switched a collider off.
    if (!pair.first->collider.IsLive() || !pair.second->collider.IsLive()) return;
    TellSide(*pair.first, notification, pair.second->collider);
    TellSide(*pair.second, notification, pair.first->collider);
}

bool HasAwakeBody(const ColliderEntry& entry) {
    return entry.body && !entry.body->GetBody().IsSleeping();
}

}  // namespace

void Meetings::UpdateContacts(std::vector<ColliderPair>& touching) {
    std::sort(touching.begin(), touching.end());
    touching.erase(std::unique(touching.begin(), touching.end()), touching.end());
    // `contacts_` still holds the pairs of the previous update here, so it may only be replaced
    // afterwards.
    std::set_difference(touching.begin(), touching.end(), contacts_.begin(), contacts_.end(),
                        std::back_inserter(newContacts_));
    contacts_ = touching;
}

void Meetings::UpdateTriggers(const ColliderIndex& index, const LayerTable& layers) {
    if (index.Changed().empty()) return;
    found_.clear();
    for (ColliderEntry* entry : index.Changed()) {
        if (entry->watched) FindOverlaps(*entry, index, layers);
    }
    std::sort(found_.begin(), found_.end());
    for (const ColliderPair& pair : found_) {
        // A trigger switched off and on again between two steps may still be listed in
        // `overlaps_`, yet it has to be entered anew.
        if (pair.first->renewed || pair.second->renewed ||
            !std::binary_search(overlaps_.begin(), overlaps_.end(), pair))
            newOverlaps_.push_back(pair);
    }

    // Pairs with a changed member are dropped, and those that still overlap come back from
    // `found_`. The search above needs the old list, so it runs first. As each found pair has a
    // changed member, the merge makes no duplicates.
    std::erase_if(overlaps_,
                  [](const ColliderPair& pair) { return pair.first->changed || pair.second->changed; });
    const auto added = overlaps_.insert(overlaps_.end(), found_.begin(), found_.end());
    std::inplace_merge(overlaps_.begin(), added, overlaps_.end());
}

void Meetings::FindOverlaps(ColliderEntry& entry, const ColliderIndex& index, const LayerTable& layers) {
    if (!layers.MetBy(entry.layer)) return;
    for (ColliderEntry* other : index.Near(entry.bounds)) {
        // This also skips the collider itself, and any two colliders that both have no body.
        if (other->body == entry.body || !(entry.trigger || other->trigger)) continue;
        // When both have changed, the older one finds the pair.
        if (other->changed && other->id < entry.id) continue;
        if (layers.Meet(entry.layer, other->layer) && entry.bounds.Intersects(other->bounds) &&
            MetDuringStep(entry, *other))
            found_.emplace_back(entry, *other);
    }
}

void Meetings::Tell() {
    for (const ColliderPair& pair : newContacts_) TellPair(pair, &Component::OnCollisionEnter);
    for (const ColliderPair& pair : newOverlaps_) TellPair(pair, &Component::OnTriggerEnter);
    for (const ColliderPair& pair : overlaps_) {
        if (HasAwakeBody(*pair.first) || HasAwakeBody(*pair.second))
            TellPair(pair, &Component::OnTriggerStay);
    }
    newContacts_.clear();
    newOverlaps_.clear();
}

}  // namespace engine
