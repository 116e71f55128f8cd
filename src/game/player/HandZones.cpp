/*
 * Turns a hand's handle entering a trigger volume into a zone for that hand: `pos` picks the zone
 * from a table, and the handle's tag picks which of the two state machines takes it.
 */
#include "game/player/HandZones.h"

#include <array>

#include "engine/physics/Collider.h"
#include "game/common/Entry.h"
#include "game/common/Tags.h"

namespace game {

void ColliderStateChange::OnTriggerEnter(Collider& other) {
    // Listed in the order of Position, so both side volumes give `side`, and kBackTop, at index 5,
    // gives `backTop`.
    constexpr std::array<HandZone, kPositions> kZones{HandZone::front, HandZone::side, HandZone::top,
                                                      HandZone::back,  HandZone::side, HandZone::backTop};
    const HandZone* zone = EntryOf(kZones, pos, "ColliderStateChange.pos");
    if (!zone) return;
    // A side volume answers only to its own hand: a left handle in kRightSide changes nothing.
    if (other.Owner().HasTag(tags::kLHandHandle) && pos != kRightSide) lHandState->SetCurrentState(*zone);
    if (other.Owner().HasTag(tags::kRHandHandle) && pos != kLeftSide) rHandState->SetCurrentState(*zone);
}

}  // namespace game
