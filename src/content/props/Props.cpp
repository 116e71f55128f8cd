/*
 * Furnishes the court with props from tables of rows, and sets up the editor that moves them and
 * the menu that spawns more. BuildProps stores the editor, the menu and the unlockable groups in
 * the court. WireProps then follows those pointers to hand over cameras, preferences and recorder,
 * so it must run after BuildProps.
 */
#include "content/props/Props.h"

#include "content/props/CrashMomentum.h"
#include "content/props/PropFactory.h"
#include "content/props/SpawnMenu.h"
#include "content/scenes/Court.h"
#include "game/common/Slots.h"
#include "game/impacts/BellGameRing.h"
#include "game/props/PropKinds.h"
#include "game/props/PropMove.h"
#include "game/props/PropStackMenu.h"

namespace content {
namespace {

using enum PropType;

constexpr float kDoubleTapSeconds = 0.42f;
constexpr float kTurnDegreesPerSecond = 90;
/// A stacked prop sinks this far into its slot, so that the two are sure to count as touching.
constexpr float kSlotSink = 0.08f;

// Headings
constexpr float kFacingDownCourt = 0, kFacingEast = -90, kFacingWest = 90;

/// A line of props of one kind.
struct Row {
    PropType type;
    Vec3 first;
    float heading;
    int count = 1;
    // From one prop to the next: four chairs from z = 26 with a step of 8.5 stand at 26, 34.5, 43
    // and 51.5. A single prop ignores it.
    Vec3 step;
};

/// They ring the hoop within reach of the ball's blast, and leave the way to it free.
const std::map<int, std::vector<Row>> kCourtside = {
    {slots::kTables, {{table, {-48, 0, 67}, kFacingDownCourt, 2, {56, 0, 0}}}},
    {slots::kChairGroup1, {{chair, {-58, 0, 26}, kFacingEast, 4, {0, 0, 8.5f}}}},
    {slots::kChairGroup2, {{chair, {18, 0, 26}, kFacingWest, 4, {0, 0, 8.5f}}}},
    {slots::kTrashCans,
     {{trashCan, {-66, 0, 64}, kFacingDownCourt, 2, {92, 0, 0}},
      {recycleCan, {-68, 0, 54}, kFacingDownCourt, 2, {96, 0, 0}}}},
    {slots::kBallRacks, {{rack, {-43, 0, 54}, kFacingDownCourt, 2, {46, 0, 0}}}},
};

/// The park's own furniture, around the court.
const std::vector<Row> kParkFurniture = {
    {picnicTable, {-112, 0, 40}, kFacingEast, 2, {184, 0, 0}},
    {grill, {-110, 0, 64}, kFacingDownCourt},
    {bench, {64, 0, 8}, kFacingWest},
    {lamp, {-100, 0, 72}, kFacingDownCourt, 2, {160, 0, 0}},
};

// The result keeps the order of the rows and, within each, the order along the step.
std::vector<Object*> BuildRows(Court& court, const std::vector<Row>& rows) {
    std::vector<Object*> props;
    for (const Row& row : rows) {
        for (int i = 0; i < row.count; ++i) {
            props.push_back(
                &BuildProp(court, row.type, row.first + row.step * static_cast<float>(i), row.heading));
        }
    }
    return props;
}

}  // namespace

PropMove& BuildPropEditor(Scene& scene) {
    auto& editor = scene.Create("PropEditor").Add<PropMove>();
    editor.doubleClickRange = kDoubleTapSeconds;
    editor.speed = kTurnDegreesPerSecond;
    // Ids are cast straight to PropType, so the kinds must be numbered from 1 without gaps.
    for (int id = 1; id <= kPropTypeCount; ++id) {
        // The kind's `offset` is a pointer to a member of the editor. A standing height of 10
        // would store 9.92 there.
        editor.*KindWithId(id)->offset = StandingHeight(static_cast<PropType>(id)) - kSlotSink;
    }
    return editor;
}

void BuildProps(Court& court) {
    court.propMove = &BuildPropEditor(court.scene);
    for (const auto& [slot, rows] : kCourtside) court.unlockGroups[slot] = BuildRows(court, rows);
    // The last chair built, at z = 51.5. The group must not be empty.
    court.scene.SetLandmark("courtsideChair", *court.unlockGroups[slots::kChairGroup1].back());
    if (court.venue == world::Venue::park) BuildRows(court, kParkFurniture);
    // The menu hangs its group on the HUD's spawn layer, which must exist by now.
    court.props.menu = &BuildSpawnMenu(court);
}

void WireProps(Court& court) {
    PropMove& editor = *court.propMove;
    // These fields are assigned once, as they stand now, so the court's own must be filled in
    // before this call.
    editor.pPrefs = court.prefs;
    editor.cam = court.mainCam;
    editor.sideCam = court.sideCam;
    editor.state = court.state;
    editor.moveLines = court.player.drawing;
    court.props.menu->pPrefs = court.prefs;
    for (BellGameRing* bell : court.props.bells) bell->recorder = court.recorder;

    auto& momentum = court.scene.Create("Crash momentum").Add<CrashMomentum>();
    momentum.ikRays = court.ikRays;
    momentum.ragdoll = court.ragdoll;
}

}  // namespace content
