#pragma once

#include "engine/physics/Collider.h"
#include "game/common/Tags.h"
#include "game/replay/Recorder.h"

namespace game {

/// Whether a contact counts for a scoring target. The ragdoll that a replay poses still enters triggers.
inline bool IsLiveRagdoll(const Collider& other) {
    return other.Owner().HasTag(tags::kRagdoll) && !Recorder::Watching();
}

}  // namespace game
