#pragma once

/// What the engine calls to run the active scene's physics.
namespace engine {

/// Tells the collider under a fresh press, seen from the active camera, and later tells it of the release.
void DeliverColliderTouches();
/// One step: the simulation, then the contact and trigger notifications.
void StepPhysics();
/// After a frame's steps: shows each moving body between its last two poses.
void InterpolateBodies();

}  // namespace engine
