/*
 * Applies a row of the kind's mode table to a prop: first the body, then the enclosing box, the
 * solid colliders and any extra parts. Run start picks its row by whether the prop has a parent,
 * and is reached through the event or the key, as the table's flags allow.
 */
#include "game/props/PropConfig.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "game/player/StartRunButton.h"

namespace game {

void PropConfig::OnEnable() {
    if (table_.followsRunStart) StartRunButton::StartedRunDown.Attach(this, &PropConfig::SetUpOnRunStart);
}

void PropConfig::OnDisable() {
    StartRunButton::StartedRunDown.Detach(this, &PropConfig::SetUpOnRunStart);
}

void PropConfig::OnFrame() {
    if (table_.hasRunStartKey && input::KeyPressed('p')) SetUpOnRunStart();
}

void PropConfig::Apply(PropMode mode) {
    const PropSettings& settings = table_[mode];
    if (settings.log) Log("{}", settings.log);
    // The braces make a one-element list, so single parts share the list overloads.
    Switch({rb}, settings.rb);
    Switch({trigger}, settings.trigger);
    Switch(colliders, settings.colliders);
    ApplyToExtras(settings);
}

void CroquetHoopConfig::ApplyToExtras(const PropSettings& settings) {
    Switch(hollowColliders, settings.hollow);
}

void RackConfig::ApplyToExtras(const PropSettings& settings) {
    // Without this call the rack's `capColliders` would miss the mode change.
    RoundConfig::ApplyToExtras(settings);
    Switch(ballColliders, settings.loose);
    Switch(ballRbs, settings.looseRbs);
}

void GrillConfig::ApplyToExtras(const PropSettings& settings) {
    Switch(topColliders, settings.loose);
    Switch(topRbs, settings.looseRbs);
}

}  // namespace game
