#pragma once

#include "content/Content.h"

namespace game {
class BBBForce;
class CheckIfBasketMade;
class HoopCollider;
class RimSoundCheck;
class TripZone;
}  // namespace game

namespace content {

struct Court;

/// What the athlete, the ragdoll and the ball run into.
struct Impacts {
    Object* floor = nullptr;         ///< Solid, tagged "Floor".
    Object* groundCheck = nullptr;   ///< A trigger whose top is the floor, tagged "GroundCheck".
    Collider* rimColl = nullptr;     ///< A trigger around the ring, tagged "Rim": what a hand must meet.
    Object* boardTrigger = nullptr;  ///< Crashes an athlete who flies into the backboard.
    Collider* scoreCheckCollider = nullptr;
    Collider* tripZoneCollider = nullptr;

    CheckIfBasketMade* basketCheck = nullptr;
    HoopCollider* hoopCollider = nullptr;
    BBBForce* boardForce = nullptr;
    RimSoundCheck* rimSound = nullptr;
    TripZone* tripZone = nullptr;
    std::vector<TripZone*> wallTrips;  ///< Along the edge of the floor.
};

/// Sets which layers meet, and makes the floor and the stands solid.
void BuildGround(Court& court);
/// Gives the hoop's model its solids, its triggers and its shards' bodies, and lays the trip zones.
void BuildHoopImpacts(Court& court);
/// The second skeleton with its bodies and joints, parked under the floor.
void BuildRagdoll(Court& court);
void WireImpacts(Court& court);

/// Gives the ball's body its weight, and a solid that bounces and clangs on the rim.
Collider& AddBallSolid(RigidBody& body, float radius);

}  // namespace content
