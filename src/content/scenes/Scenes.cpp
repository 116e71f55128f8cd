#include "content/scenes/Scenes.h"

#include "content/arena/FollowSpots.h"
#include "content/arena/Venue.h"
#include "content/scenes/Court.h"
#include "content/score/Scoring.h"
#include "content/screens/FrontEnd.h"
#include "content/screens/Title.h"
#include "content/sound/Music.h"
#include "content/targets/Targets.h"
#include "game/common/SceneIndices.h"

namespace content {
namespace {

void BuildCourt(Scene& scene, world::Venue venue) {
    Court court{scene, venue};

    // The screen's layers and controls, which every piece below may add to or bind
    BuildHud(court);

    // The place
    BuildVenue(scene, venue);
    court.hoop = BuildHoop(scene);
    court.explosion = BuildExplosion(scene);

    // The athlete
    court.athlete = BuildSkeleton(scene, "Character_Root", world::kAthleteStart);
    court.skins = Dress(court.athlete);
    court.motion = BuildMotion(court.athlete);

    // The ragdoll and what it hits
    BuildGround(court);
    BuildHoopImpacts(court);
    BuildRagdoll(court);
    DressAlike(court.ragdollRig, court.skins);

    // The player's control of the athlete
    BuildPlayer(court);

    // Cameras come before the score, so that a stored streak counts at once
    BuildCameras(court);
    BuildTouchButtons(court);

    // Score and sound
    BuildScoring(court);
    BuildMusic(scene);

    // Props, the recorder with its screen, and what the ragdoll can score on
    BuildProps(court);
    BuildReplay(court);
    BuildTargets(court);
    if (venue == world::Venue::arena) BuildFollowSpots(court);

    // The screens that cover all others
    BuildFrontEnd(court);

    // Wiring
    WireImpacts(court);
    WireProps(court);
    WirePlayer(court);
    WireCameras(court);
    WireReplay(court);
    WireScoring(court);
}

}  // namespace

void DefineScenes(Scene& scene) {
    scene.Define(scenes::kStart, BuildStartScene);
    scene.Define(scenes::kAdvert, BuildAdvertScene);
    scene.Define(scenes::kArena, [](Scene& s) { BuildCourt(s, world::Venue::arena); });
    scene.Define(scenes::kPark, [](Scene& s) { BuildCourt(s, world::Venue::park); });
}

}  // namespace content
