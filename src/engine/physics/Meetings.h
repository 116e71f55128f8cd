#pragma once

#include <vector>

#include "engine/physics/ColliderIndex.h"
#include "engine/physics/LayerTable.h"

namespace engine {

/// Remembers which colliders touch and which triggers are entered, and tells their objects.
class Meetings {
public:
    /// Takes the solid pairs that touched during a step, in any order and with repeats.
    void UpdateContacts(std::vector<ColliderPair>& touching);
    /// Looks again at every collider that has changed; all other overlaps stand.
    void UpdateTriggers(const ColliderIndex& index, const LayerTable& layers);
    /// Sends what the updates found. A collider that a handler switches off meets nothing after that.
    void Tell();

private:
    void FindOverlaps(ColliderEntry& entry, const ColliderIndex& index, const LayerTable& layers);

    // All in order.
    std::vector<ColliderPair> contacts_, newContacts_;
    std::vector<ColliderPair> overlaps_, newOverlaps_;
    std::vector<ColliderPair> found_;
};

}  // namespace engine
