/*
 * Runs a drop-down menu whose buttons bring props out of pools into the scene. The table kKinds
 * ties each kind to its pool, spot, counter, button and rules through pointers to members, so one
 * set of functions serves all kinds. OnFirstFrame shows the counts, then the folded menu if the
 * editor preference is on, and the start of a run hides it. Spawn takes props from the back of a
 * pool and puts none back, so pools only shrink here.
 */
#include "game/props/PropStackMenu.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiText.h"
#include "game/common/Objects.h"
#include "game/common/SceneIndices.h"
#include "game/common/Slots.h"
#include "game/impacts/PlayerPrefScript.h"
#include "game/player/StartRunButton.h"

namespace game {
namespace {

using Menu = PropStackMenu;

constexpr int kSpawnSound = 0;
constexpr int kNoSpawnSound = 1;
constexpr float kReminderSeconds = 4;
// Names for the parkOnly column of the table. kBoth is written out only in rows that go on to set
// an unlock slot.
constexpr bool kPark = true;
constexpr bool kBoth = false;

/// False once the prop has been taken into something else.
bool IsAvailable(const Transform& prop, const Menu::Kind& kind) {
    // The two cases are opposites. A kind without a poolParent waits with no parent, so gaining
    // one means it was taken; a bowling pin waits under a parent named like BowlingPinSet, so
    // being anywhere else means it was taken.
    if (kind.poolParent.empty()) return !prop.Parent();
    return prop.Parent() && prop.Parent()->NameContains(kind.poolParent);
}

// For chairs, with rows of {10, -20, -20, -100}, a spot at z -30 moves to -20, which is still used
// because only passing the limit ends a row. The next step reaches -10, so x shifts by -20 and z
// goes back to -100.
void Advance(Vec3& spot, const Menu::Rows& rows) {
    spot.z += rows.zStep;
    if (spot.z > rows.zLimit) spot = {spot.x + rows.xShift, spot.y, rows.zReset};
}

}  // namespace

// clang-format off
const std::array<Menu::Kind, Menu::kKindCount> Menu::kKinds = {{
    {&Menu::chairProps, &Menu::chairLoc, &Menu::chairNum, &Menu::chairs, {10, -20, -20, -100}},
    {&Menu::tableProps, &Menu::tableLoc, &Menu::tableNum, &Menu::tables, {90, 0, 20, -100}},
    {&Menu::rackProps, &Menu::rackLoc, &Menu::rackNum, &Menu::racks, {18, -20, -20, -67.5f}},
    {&Menu::trashProps, &Menu::trashLoc, &Menu::trashNum, &Menu::trash, {10, -20, -20, -100}},
    {&Menu::bowlingProps, &Menu::bowlingLoc, &Menu::bowlingNum, &Menu::bowling,
     {10, 15, -20, -90}, kBoth, slots::kStackPins, "BowlingPinSet"},
    {&Menu::croquetBallProps, &Menu::croquetBallLoc, &Menu::croquetBallNum, &Menu::croquetBall,
     {20, -20, -20, -100}, kBoth, slots::kStackCroquet, "CroquetGroup"},
    {&Menu::croquetHoopProps, &Menu::croquetHoopLoc, &Menu::croquetHoopNum, &Menu::croquetHoop,
     {10, 0, -20, -22}, kBoth, slots::kStackCroquet, "CroquetGroup"},
    {&Menu::croquetGoalProps, &Menu::croquetGoalLoc, &Menu::croquetGoalNum, &Menu::croquetGoal,
     {10, 10, -20, 8}, kBoth, slots::kStackCroquet, "CroquetGroup"},
    {&Menu::bellGameProps, &Menu::bellGameLoc, &Menu::bellGameNum, &Menu::bellGame,
     {40, 0, -20, -57}, kBoth, slots::kStackBellGame},
    {&Menu::grillProps, &Menu::grillLoc, &Menu::grillNum, &Menu::grill, {20, 20, -20, -57}, kPark},
    {&Menu::lightsProps, &Menu::lightLoc, &Menu::lightNum, &Menu::light, {15, 15, -20, -57}, kPark},
    {&Menu::benchesProps, &Menu::benchLoc, &Menu::benchNum, &Menu::bench, {25, 70, -20, 27.8f}, kPark},
    {&Menu::signsProps, &Menu::signLoc, &Menu::signNum, &Menu::sign, {20, 20, -20, -57}, kPark},
    {&Menu::shackProps, &Menu::shackLoc, &Menu::shackNum, &Menu::shack, {40, 0, -20, -57}, kPark},
    {&Menu::treesProps, &Menu::treesLoc, &Menu::treeNum, &Menu::tree, {25, 50, -50, -12.2f}, kPark},
}};
// clang-format on

void PropStackMenu::OnEnable() {
    StartRunButton::StartedRun.Attach(this, &PropStackMenu::ShutOffStackMenu);
}

void PropStackMenu::OnDisable() {
    StartRunButton::StartedRun.Detach(this, &PropStackMenu::ShutOffStackMenu);
}

void PropStackMenu::OnFirstFrame() {
    sounds.CopyFrom(Owner());
    CheckStackNums();
    if (pPrefs->GetPref(slots::kPropEditor) != 0) UseStackMenu();
}

bool PropStackMenu::Stocks(const Kind& kind) const {
    // The loops over kKinds skip park-only kinds elsewhere, so their counters and buttons are not
    // touched there.
    return !kind.parkOnly || Owner().GetScene().BuildIndex() == scenes::kPark;
}

void PropStackMenu::CheckStackNums() {
    for (const Kind& kind : kKinds) {
        if (Stocks(kind)) ShowCount(kind);
    }
}

// This is the size of the pool, not the number of available props. Spawn discards a taken prop
// only when it comes to the back, so a pool of 5 with a taken one in the middle still shows X 5.
void PropStackMenu::ShowCount(const Kind& kind) {
    (this->*kind.counter)->SetText(fmt::format("X {}", (this->*kind.pool).size()));
}

void PropStackMenu::UseStackMenu() {
    stackMenu->SetActive(true);
    // Closing also resets state and hides the kinds' buttons, so the menu starts out folded.
    CloseMenu();
}

void PropStackMenu::ShutOffStackMenu() {
    stackMenu->SetActive(false);
}

void PropStackMenu::DropDown() {
    state != 0 ? CloseMenu() : OpenMenu();
}

void PropStackMenu::OpenMenu() {
    const int scene = Owner().GetScene().BuildIndex();
    // In any other scene state stays 0, and the next DropDown simply tries again.
    if (scene != scenes::kArena && scene != scenes::kPark) return;
    state = 1;
    closeMenu->SetActive(true);
    openMenu->SetActive(false);
    for (const Kind& kind : kKinds) {
        // Looked up at each opening, so a kind unlocked in the meantime appears the next time the
        // menu is opened.
        const bool unlocked = kind.unlockSlot == 0 || pPrefs->GetPref(kind.unlockSlot) != 0;
        if (Stocks(kind) && unlocked) (this->*kind.button)->SetActive(true);
    }
}

void PropStackMenu::CloseMenu() {
    state = 0;
    for (const Kind& kind : kKinds) {
        if (Stocks(kind)) (this->*kind.button)->SetActive(false);
    }
    closeMenu->SetActive(false);
    openMenu->SetActive(true);
}

void PropStackMenu::Spawn(KindIndex index) {
    // The index is a KindIndex, so the rows of kKinds must keep the order of that enum.
    const Kind& kind = kKinds[index];
    Pool& pool = this->*kind.pool;
    while (!pool.empty() && !IsAvailable(*pool.back(), kind)) pool.pop_back();
    if (pool.empty()) {
        PlayNoSpawnSound();
        // The loop above may have just emptied the pool, which leaves the shown count out of date.
        ShowCount(kind);
        return;
    }

    Transform& prop = *pool.back();
    prop.SetActive(true);
    // Detached before it is placed, so that the prop no longer follows the parent it waited under.
    prop.SetParent(nullptr);
    prop.SetPosition(this->*kind.spot);
    // The spot moves on only after a successful spawn, so a press on an empty pool leaves no gap
    // in the row.
    Advance(this->*kind.spot, kind.rows);
    PlaySpawnSound();

    // Only the pool's pointer goes; the prop itself stays in the scene.
    pool.pop_back();
    ShowCount(kind);
    if (pool.empty()) Log("Out of props. Maybe gray out the button");
}

void PropStackMenu::PlaySpawnSound() const {
    sounds.Play(kSpawnSound);
}

void PropStackMenu::PlayNoSpawnSound() const {
    sounds.Play(kNoSpawnSound);
}

void PropStackMenu::ShowReminder(const std::vector<Object*>& stacks) {
    SetAllActive(stacks, true);
    reminderStackMessage->SetActive(true);
    StartRoutine(CloseReminderMessage());
}

// Hides the message alone; the reminder stacks stay active.
Routine PropStackMenu::CloseReminderMessage() {
    co_await Seconds(kReminderSeconds);
    reminderStackMessage->SetActive(false);
}

}  // namespace game
