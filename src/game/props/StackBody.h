#pragma once

#include "game/common/Common.h"

/// What the stacks that the player builds and the pre-built ones have in common.
namespace game {

bool IsStack(const Object& object);
/// Whether its parent is a stack.
bool IsStacked(const Object& prop);

/// These two skip an object that has no body.
void FreezeBodyOf(const Object& object);
void FreeBodyOf(const Object& object);

/// Freezes the stack's children and gives it their mass and one solid box around them, wider and deeper by
/// the share `widening`; then lifts it and lets it fall. Returns what the widening added.
Vec3 CombineStack(Object& stack, float widening);
/// Untags `props`, hands each to `release` and detaches it, leaving an empty list and an inert stack.
void ScatterStack(Object& stack, std::vector<Transform*>& props, void (*release)(Transform&));
/// Untags and detaches `props`, whose physics stay as they are, and empties the list.
void DetachProps(std::vector<Transform*>& props);

}  // namespace game
