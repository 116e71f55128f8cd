#pragma once

#include "content/Content.h"

namespace content {

/// The audio sources that one kind of object carries, in the order in which its component picks them.
enum class SoundSet {
    // The athlete, the ball and the hoop
    jump,        ///< `MoveOnCurve`: 0 the whoosh of a jump or trick, then efforts and swishes.
    ball,        ///< `BBall`: 0 the explosion, then bounces.
    ballBounce,  ///< `AudioClipsScript` on the ball: dribbles.
    ragdoll,     ///< `RagdollScript`: 0 breaking glass, then the rim under load; 4 is its bounce.
    backboard,   ///< `BackBoardColl`, and `ImpactSoundsReplay` on the board.
    rim,         ///< `RimSoundColl`, and `ImpactSoundsReplay` on the rim.
    net,         ///< `CheckIfBasketMade` and `NetSoundForReplay`.
    bodyHit,     ///< `ImpactSoundsReplay` on anything else that the ragdoll strikes.

    // The court
    floor,     ///< `FloorPlayColl`: 0 and 14 body hits, 1 to 13 footsteps, from 15 bounces.
    crowd,     ///< `CrowdSoundController`: 0 ambient, 1 to 7 cheers, 8 to 10 groans, two swells, the roar.
    recorder,  ///< `Recorder`: 0 whoosh, 2 explosion, 4 rim, 5 and 6 dartboard, 7 bell.
    music,     ///< `MusicController`: 0 the crowd's loop, 1 to 12 the songs.

    // Screens
    score,      ///< `Score`: 0 unlock, 1 pop, 2 new high score, 3 net.
    menu,       ///< `HelpScreens`: clicks.
    spawnMenu,  ///< `PropStackMenu`: 0 spawn, 1 nothing left.

    // `PropNoise`, by what the prop is made of
    metalProp,    ///< Tubes and frames: chairs, racks, lamps, signs.
    canProp,      ///< Hollow sheet metal: trash cans, grills.
    plasticProp,  ///< Bins.
    woodProp,     ///< Tables, benches, shacks, croquet pieces.
    pinProp,
    treeProp,

    // Scoring targets
    bumper,     ///< An exploding target that flings the ragdoll with a spring.
    blast,      ///< An exploding target that goes off with a bang.
    bell,       ///< `BellGameRing`: 0 the weight rises, 1 the bell.
    bowling,    ///< `BowlingPins`: 0 the strike.
    cannon,     ///< `CanonShoot`: 0 the fuse, 1 the shot.
    dartboard,  ///< `DartBoardStick`: from 1 the sticks.
};

/// Gives `object` the set's audio sources. An object carries one set at most.
void AddSounds(Object& object, SoundSet set);

}  // namespace content
