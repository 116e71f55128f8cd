/*
 * Defines what each physics mode does to the parts of each kind of prop, and applies single
 * settings to bodies and colliders. The chair's table is built from an empty one, and the others
 * are copies of it in which Vary replaces the listed cells. This happens at compile time, so the
 * tables are constant data that configs refer to. At run time a config picks a row by mode and
 * passes its cells to the two Switch functions, which skip a cell without a setting.
 */
#include "game/props/PropModes.h"

#include "game/common/Bodies.h"

namespace game {
namespace {

using enum PropMode;
using enum BodySetting;
using enum ColliderSetting;

// One row of changes: the cells that are set here replace those of the same mode in the base
// table.
struct Difference {
    PropMode mode;
    PropSettings settings;
};

// Bit flags, so that they can be combined: the rack passes both, which makes 3. The grill passes 2
// alone, so its `followsRunStart` comes out false.
enum Trait : unsigned { kFollowsRunStart = 1, kRunStartKey = 2 };

/// `table` with the given cells replaced.
constexpr PropModeTable Vary(PropModeTable table, unsigned traits,
                             std::initializer_list<Difference> differences) {
    // Both flags are set anew from `traits` and never inherited. A kind based on the chair must
    // pass kFollowsRunStart again to keep it.
    table.followsRunStart = traits & kFollowsRunStart;
    table.hasRunStartKey = traits & kRunStartKey;
    for (const auto& [mode, changed] : differences) {
        const auto replace = [&, mode = mode, changed = changed](auto cell) {
            // An unset cell leaves the base value, so a difference cannot empty a cell. To cancel
            // an inherited action it has to name `keep` or `unchanged`, which count as set: the
            // trash can's `keep` replaces the chair's `onTrigger` in runStartStacked.
            if (changed.*cell) table.modes[static_cast<int>(mode)].*cell = changed.*cell;
        };
        replace(&PropSettings::log);
        replace(&PropSettings::rb);
        replace(&PropSettings::trigger);
        replace(&PropSettings::colliders);
        replace(&PropSettings::round);
        replace(&PropSettings::hollow);
        replace(&PropSettings::loose);
        replace(&PropSettings::looseRbs);
    }
    return table;
}

}  // namespace

// The chair's modes are the base; every other kind lists where it differs.
// clang-format off
constexpr PropModeTable kChairModes = Vary({}, kFollowsRunStart, {
    {setUp,           {.rb = dynamic, .trigger = onTrigger, .colliders = onSolid}},
    {manualMove,      {.rb = frozen,  .trigger = onSolid,   .colliders = offTrigger}},
    {asParent,        {.rb = frozen,  .trigger = onTrigger}},
    {asChild,         {.rb = frozen,  .trigger = off,       .colliders = offTrigger}},
    {afterHit,        {.rb = dynamic, .trigger = onTrigger, .colliders = onSolid}},
    {physicsOn,       {.rb = dynamic}},
    {runStartFree,    {.rb = dynamic, .trigger = onTrigger}},
    {runStartStacked, {.rb = frozen,  .trigger = onTrigger, .colliders = onTrigger}},
});

// In a stack the chair's colliders are disabled, while these stay enabled as triggers. The
// enclosing box is still off, as inherited.
constexpr PropModeTable kTrashCanModes = Vary(kChairModes, kFollowsRunStart, {
    {setUp,           {.log = " I ran original set up for the Chair"}},
    {asParent,        {.colliders = onTrigger}},
    {asChild,         {.colliders = onTrigger}},
    {runStartStacked, {.colliders = keep}},
});

// The colliders are disabled in a stack as the chair's are, but are left marked solid instead of
// trigger.
constexpr PropModeTable kRecycleCanModes = Vary(kChairModes, kFollowsRunStart, {
    {asChild,         {.colliders = offSolid}},
});

// After a hit the enclosing box goes off, and the inherited `onSolid` colliders alone give the
// table its shape.
constexpr PropModeTable kScoreTableModes = Vary(kChairModes, kFollowsRunStart, {
    {asChild,         {.colliders = offSolid}},
    {afterHit,        {.trigger = offSolid}},
});

// With no traits, neither the start button nor the key applies the inherited run-start rows.
constexpr PropModeTable kShackModes = Vary(kChairModes, 0, {
    {asParent,        {.colliders = onTrigger}},
    {asChild,         {.colliders = onTrigger}},
});

// At run start `unchanged` cancels the chair's body setting, so the hoop's body stays as the
// previous mode left it.
constexpr PropModeTable kCroquetHoopModes = Vary(kChairModes, kFollowsRunStart, {
    {asChild,         {.colliders = offSolid}},
    {afterHit,        {.trigger = onSolid}},
    {runStartFree,    {.rb = unchanged, .trigger = off, .hollow = on}},
    {runStartStacked, {.rb = unchanged, .trigger = off, .colliders = keep, .hollow = on}},
});

// The bell game, the bowling pin, the croquet ball and the croquet goal.
constexpr PropModeTable kLawnGameModes = Vary(kChairModes, 0, {
    {setUp,           {.log = " I ran original set up for the BowlingPin", .round = onSolid}},
    {manualMove,      {.round = offTrigger}},
    {asParent,        {.round = onTrigger}},
    {asChild,         {.colliders = offSolid, .round = offSolid}},
    {afterHit,        {.trigger = onSolid, .round = onSolid}},
    {runStartStacked, {.colliders = keep}},
});

// The loose bodies are dynamic in just two modes, afterHit and runStartFree. The other six freeze
// them, so the balls cannot roll off while the rack is moved or stacked.
constexpr PropModeTable kRackModes = Vary(kChairModes, kFollowsRunStart | kRunStartKey, {
    {setUp,           {.round = onSolid, .loose = onSolid, .looseRbs = frozen}},
    {manualMove,      {.round = offTrigger, .loose = onSolid, .looseRbs = frozen}},
    {asParent,        {.looseRbs = frozen}},
    {asChild,         {.colliders = onSolid, .round = onSolid, .loose = onSolid, .looseRbs = frozen}},
    {afterHit,        {.trigger = offSolid, .round = onSolid, .loose = onSolid, .looseRbs = dynamic}},
    {physicsOn,       {.looseRbs = frozen}},
    {runStartFree,    {.colliders = onSolid, .round = onSolid, .loose = onSolid, .looseRbs = dynamic}},
    {runStartStacked, {.colliders = onSolid, .round = onSolid, .loose = onSolid, .looseRbs = frozen}},
});

constexpr const char* kGrillRunStartLine = "I ran SetUpONRunStart on the grill";
constexpr PropModeTable kGrillModes = Vary(kChairModes, kRunStartKey, {
    // A stack makes the top a trigger, which would let it drop through the floor later.
    {setUp,           {.loose = onSolid}},
    {manualMove,      {.log = " I ran ManualMove on the grill"}},
    {asParent,        {.looseRbs = frozen}},
    {asChild,         {.log = "This should run", .colliders = onTrigger, .loose = onTrigger, .looseRbs = frozen}},
    {afterHit,        {.log = " I ran release after hit on the grill", .trigger = offSolid, .loose = onSolid,
                       .looseRbs = dynamic}},
    {physicsOn,       {.log = "I ran turnOnPhys for the grill", .looseRbs = frozen}},
    {runStartFree,    {.log = kGrillRunStartLine, .colliders = onSolid}},
    {runStartStacked, {.log = kGrillRunStartLine, .loose = onSolid, .looseRbs = frozen}},
});
// clang-format on

void Switch(const std::vector<RigidBody*>& bodies, std::optional<BodySetting> setting) {
    for (RigidBody* body : bodies) {
        // An empty setting equals neither value, so it leaves the bodies alone just as `unchanged`
        // does.
        if (setting == dynamic) MakeDynamic(*body);
        if (setting == frozen) Freeze(*body);
    }
}

void Switch(const std::vector<Collider*>& colliders, std::optional<ColliderSetting> setting) {
    // Needed because the test for enabling below is false for `keep` and for an empty setting,
    // which would switch the colliders off.
    if (!setting || setting == keep) return;
    for (Collider* collider : colliders) {
        collider->SetEnabled(setting == on || setting == onSolid || setting == onTrigger);
        // `offTrigger` disables the collider and still marks it as a trigger. Plain `on` and `off`
        // skip this step, so the collider keeps the mark it had.
        if (setting != on && setting != off)
            collider->SetTrigger(setting == onTrigger || setting == offTrigger);
    }
}

}  // namespace game
