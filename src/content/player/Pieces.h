#pragma once

#include "content/scenes/Court.h"
#include "engine/physics/Collider.h"
#include "game/common/Bodies.h"

/// The steps of `BuildPlayer`, in order, and what they share. Each wires what exists by its turn.
namespace content::player {

void BuildBody(Court& court);
void BuildBall(Court& court);
void BuildApproach(Court& court);
void BuildFlight(Court& court);
void BuildDunk(Court& court);
void BuildHandles(Court& court);
void BindClipEvents(Court& court);

inline Object& AddTagged(Object& parent, const char* name, const char* tag, int layer, Vec3 position = {}) {
    Object& child = parent.AddChild(name, position);
    child.tag = tag;
    child.layer = layer;
    return child;
}

/// A body that only follows its object. It makes the colliders below it an object of their own to rays and
/// to triggers.
inline RigidBody& AddFrozenBody(Object& object) {
    auto& body = object.Add<RigidBody>();
    Freeze(body);
    return body;
}

}  // namespace content::player
