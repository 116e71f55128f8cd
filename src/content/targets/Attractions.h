#pragma once

#include "content/targets/Site.h"

/// Each builds one thing at its site. The ragdoll is meant to arrive along +z, unless it says otherwise.
namespace content {

// What throws the ragdoll on
void BuildBumper(const Site& site);
/// Tethered to the floor below its site.
void BuildBalloon(const Site& site);
/// Throws the ragdoll high along +z, the length of the arena.
void BuildSpringboard(const Site& site);
/// Strong enough to throw it out over the stands.
void BuildSkySpringboard(const Site& site);
/// Hangs from the trusses.
void BuildCeilingFan(const Site& site);
/// The scoreboard over the stands, which is part of the scenery, bounces the ragdoll back along -z.
void BuildBigScreen(const Site& site);
/// Catches what falls from +z, and fires it back.
void BuildCannon(const Site& site);

// Games. A lane and a lawn begin at their site with a pad that sends the ragdoll down them.
void BuildBowlingLane(const Site& site);
void BuildCroquetLawn(const Site& site);
void BuildBeanBagBoard(const Site& site);
void BuildStrengthTester(const Site& site);
void BuildSkeetball(const Site& site);
void BuildDartboard(const Site& site);
/// A ring of gold in the sky.
void BuildStarRing(const Site& site);

// Trimmings
/// Flags on poles, to either side along x.
void BuildBunting(const Site& site);
void BuildTent(const Site& site);

// These span the arena, and their site is its origin.
void BuildLowerCrowd(const Site& site);
void BuildUpperCrowd(const Site& site);
/// Zones on what every court has: its markings, its walls and the hoop's base.
void BuildCourtZones(const Site& site);
void BuildCheapSeats(const Site& site);
/// Stars painted around the court.
void BuildSpots(const Site& site);

}  // namespace content
