/*
 * Lays out the zones that score where the ragdoll lands, and paints the twelve spots. Both
 * builders are pitched without a place, so the site's root is at the origin and the court's
 * coordinates serve unchanged. Flat zones go through AddPatch; the hoop's base and the boards need
 * height and call AddFlopZone themselves.
 */
#include "content/arena/Markings.h"
#include "content/arena/Scenery.h"
#include "content/targets/Attractions.h"

namespace content {
namespace {

using namespace layout;
using namespace palette;

/// Only what really touches down reaches a zone on the floor.
constexpr float kFloorZoneHeight = 2;
constexpr float kCornerSize = 24;
constexpr float kSpotRadius = 10;

/// x and z. Twelve, as there are ids for them.
constexpr Vec2 kSpots[] = {{-135, -250}, {-102, -303}, {-45, -262}, {8, -258},   {55, -262}, {112, -305},
                           {-135, -200}, {95, -210},   {95, -60},   {-128, -28}, {-55, 100}, {20, 96}};

// The box is centred on y = 0, so half of its height of 4 is below the floor.
void AddPatch(const Site& site, int id, Vec2 centre, Vec2 size) {
    site.AddFlopZone(id, {centre.x, 0, centre.y}, {size.x, 2 * kFloorZoneHeight, size.y});
}

Shape Spot() {
    Shape spot = Disc(kSpotRadius, 20).Paint(kWhite).Add(Disc(kSpotRadius - 1, 20).Paint(kTeal));
    return Laid(spot.Add(Polygon(Star(5, kSpotRadius - 2, 3.6f)).Paint(kGold)));
}

}  // namespace

void BuildCourtZones(const Site& site) {
    const Vec2 court = kCourtMax - kCourtMin;
    AddPatch(site, ids::kCentreCircle, kCourtCentre, Vec2{30});
    AddPatch(site, ids::kFloorBurn, {kCourtCentre.x, kCourtMin.y + 28}, {48, 56});
    AddPatch(site, ids::kBaseline, {kCourtCentre.x, kCourtMax.y + 24}, {court.x, 8});
    site.AddFlopZone(ids::kHoopBase, WithY(world::kRimCentre, 6) + kForward * 19.0f, {14, 10, 4});

    for (const int right : {0, 1}) {
        const float x = right ? kFloorMaxX - kCornerSize / 2 : kFloorMinX + kCornerSize / 2;
        AddPatch(site, ids::kSideline, {right ? kCourtMax.x + 6 : kCourtMin.x - 6, kCourtCentre.y},
                 {8, court.y});
        // `right` doubles as an offset to the id: 77 and 78 here, 79 and 80 for the other pair.
        AddPatch(site, ids::kFirstCorner + right, {x, kFloorMaxZ - kCornerSize / 2}, Vec2{kCornerSize});
        AddPatch(site, ids::kFirstFarCorner + right, {x, kFloorMinZ + kCornerSize / 2}, Vec2{kCornerSize});
    }
    for (const Side& side : Sides()) {
        site.AddFlopZone(ids::kBoards, side.middle + kUp * (kWallHeight / 2 - 1),
                         {2 * side.halfLength, kWallHeight - 2, 2}, side.rotation);
    }
}

void BuildSpots(const Site& site) {
    static const MeshPtr mesh = Spot().ToMesh();
    // Ids run from 81 to 92 in the order of kSpots, so reordering the spots changes what each one
    // scores.
    int id = ids::kFirstSpot;
    for (const Vec2& spot : kSpots) {
        AddFloorPaint(site.root.AddChild("Spot", {spot.x, 0, spot.y}), mesh);
        // A square 17 wide on a disc 20 wide: its sides stop 1.5 short of the rim, and its corners
        // stick out by 2.
        AddPatch(site, id++, spot, Vec2{1.7f * kSpotRadius});
    }
}

}  // namespace content
