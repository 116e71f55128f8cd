#include "content/targets/Targets.h"

#include <span>

#include "content/scenes/Court.h"
#include "content/targets/Attractions.h"
#include "game/common/Slots.h"

namespace content {
namespace {

using namespace slots;

constexpr int kAlways = -1;

struct Pitch {
    int slot;  ///< That unlocks it.
    void (*build)(const Site&);
    Vec3 place;
    float heading = 0;  ///< 0 is toward the hoop's end, 90 toward +x.
};

// After a dunk the blast throws the ragdoll back over the court. Up to streak 20 it comes down around the far
// baseline, from 31 to 99 at the foot of the far wall, and from 100 at the top of the far stands.
// Springboards and cannons return it to the hoop's end, which is also where a missed jump ends, and what the
// cameras see before a run. Nothing tall stands between z -270 and the hoop within the court's width: that is
// for the athlete and the cameras. Loose pieces stand beyond the reach of the ball's blast.
// clang-format off
constexpr Pitch kFairground[] = {
    {kAlways,           BuildCourtZones},

    {kBumpersGroup1,    BuildBumper,         {-120, 0, -280}},
    {kBumpersGroup1,    BuildBumper,         { -78, 0, -285}},
    {kBumpersGroup1,    BuildBumper,         { -20, 0, -280}},
    {kBumpersGroup1,    BuildBumper,         {  46, 0, -285}},
    {kBumpersGroup1,    BuildBumper,         {  92, 0, -280}},
    {kBumpersGroup1,    BuildBumper,         {-132, 0,   72}},
    {kBumpersGroup1,    BuildBumper,         {  92, 0,   62}},
    {kBumpersGroup1,    BuildBumper,         {   8, 0,  118}},
    {kBumpersGroup1,    BuildSpots},
    {kBumpersGroup1,    BuildBunting,        {-100, 0,  148}},
    {kBumpersGroup1,    BuildBunting,        {  60, 0,  148}},

    {kBowlingPins1,     BuildBowlingLane,    { -96, 0, -342}, -90},
    {kBowlingPinGroup2, BuildBowlingLane,    { -92, 0,  124}, -90},

    {kBeanBagGame,      BuildBeanBagBoard,   { -80, 0, -346}, 180},
    {kBeanBagGame,      BuildBeanBagBoard,   {-162, 0,   40}, -90},
    {kBeanBagGame,      BuildBunting,        {-188, 0,   60},  90},
    {kBeanBagGame,      BuildBunting,        { 148, 0,   60},  90},

    {kBellGame,         BuildStrengthTester, { -52, 0, -358}, 180},
    {kBellGame,         BuildStrengthTester, { -62, 0,  128}},
    {kBellGame,         BuildTent,           {-164, 0,   -8}, -70},

    {kBumperGroup2,     BuildSkySpringboard, { -16, 0, -348},  12},
    {kBumperGroup2,     BuildBalloon,        {-150, 120, -290}},
    {kBumperGroup2,     BuildBalloon,        {  70, 120, -310}},
    {kBumperGroup2,     BuildBalloon,        {-175,  62,   85}},
    {kBumperGroup2,     BuildBalloon,        { -95,  66,  146}},
    {kBumperGroup2,     BuildBalloon,        { 135,  60,   20}},
    {kBumperGroup2,     BuildBalloon,        {-180,  58,  -45}},
    {kBumperGroup2,     BuildBunting,        {-188, 0, -100},  90},
    {kBumperGroup2,     BuildBunting,        { 148, 0, -100},  90},

    {kCroquetGroup,     BuildCroquetLawn,    {  20, 0, -348},  90},
    {kCroquetGroup,     BuildCroquetLawn,    {-150, 0, -160}},
    {kCroquetGroup,     BuildTent,           { 122, 0,  -25},  70},

    {kDartboard,        BuildDartboard,      {  78, 0,  122},  15},
    {kDartboard,        BuildSpringboard,    { -48, 0, -312},  16},
    {kDartboard,        BuildSpringboard,    {  12, 0, -306},   9},

    {kCannons,          BuildCannon,         { 118, 0,   28}, -130},

    {kSkeetball,        BuildSkeetball,      { 112, 0,  -90}},
};

/// What needs the stands or the trusses, which the park lacks.
constexpr Pitch kArenaOnly[] = {
    {kAlways,           BuildCheapSeats},
    {kAlways,           BuildBigScreen,      { -20, 180, -558}, 180},
    {kCeilingFan,       BuildCeilingFan,     {-115, 110, -145}},
    {kCeilingFan,       BuildCeilingFan,     {  75, 110, -145}},
    {kCrowdGroup1,      BuildLowerCrowd},
    {kCrowdGroup2,      BuildUpperCrowd},
    {kCannons,          BuildCannon,         { -95,  86, -482}},
    {kCannons,          BuildCannon,         { -45,  86, -482},  11.5f},
    {kCannons,          BuildStarRing,       { -20, 480, -200}},
};
// clang-format on

void BuildPitches(Court& court, std::span<const Pitch> pitches) {
    std::vector<Object*> permanent;
    for (const Pitch& pitch : pitches) {
        std::vector<Object*>& group = pitch.slot == kAlways ? permanent : court.unlockGroups[pitch.slot];
        group.push_back(&court.scene.Create("Attraction", pitch.place, AngleAxis(pitch.heading, kUp)));
        pitch.build({court, *group.back(), group});
    }
}

}  // namespace

void BuildTargets(Court& court) {
    BuildPitches(court, kFairground);
    if (court.venue == world::Venue::arena) BuildPitches(court, kArenaOnly);
}

}  // namespace content
