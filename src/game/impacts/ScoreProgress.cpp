#include <array>
#include <optional>

#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/ui/UiText.h"
#include "game/common/Entry.h"
#include "game/common/Objects.h"
#include "game/frontend/HelpScreens.h"
#include "game/impacts/PlayerPrefScript.h"
#include "game/impacts/Score.h"
#include "game/player/BBall.h"
#include "game/player/MoveOnCurve.h"

namespace game {
namespace {

struct Unlockable {
    Score::Group Score::*group;
    std::optional<int> streak;  ///< The made dunk that reaches exactly this streak unlocks it.
};

/// By slot, from the first unlock slot.
constexpr std::array<Unlockable, slots::kLastUnlock - slots::kFirstUnlock + 1> kUnlockables{{
    {&Score::chairGroup1, 3},   {&Score::tables, 2},
    {&Score::trashCans, 4},     {&Score::ballRacks, 5},
    {&Score::chairGroup2, 6},   {&Score::ceilingFan, 13},
    {&Score::crowdGroup1, 16},  {&Score::bumpersGroup1, 20},
    {&Score::bowlingPins1, 26}, {&Score::beanBagGame, 30},
    {&Score::bellGame, 35},     {&Score::bumperGroup2, 40},
    {&Score::skeetball},        {&Score::bowlingPinGroup2, 50},
    {&Score::crowdGroup2, 55},  {&Score::dartboard, 75},
    {&Score::cannons, 100},     {&Score::stackPins},
    {&Score::stackCroquet},     {&Score::stackBellGame},
    {&Score::croquetGroup, 45},
}};

constexpr int kLocked = 0, kUnannounced = 1, kAnnounced = 2;

struct Explosion {
    float radius, power;
};

/// The ball's, by streak.
// clang-format off
constexpr auto kExplosions = std::to_array<Explosion>({
    {0, 3500},     {60, 69000},   {60, 70000},   {60, 71000},   {60, 72000},    // 0
    {60, 73000},   {60, 73200},   {60, 73400},   {60, 73600},   {75, 74000},    // 5
    {80, 76000},   {82, 78000},   {84, 79000},   {86, 80000},   {90, 81000},    // 10
    {92, 88000},   {94, 86000},   {96, 87000},   {98, 88000},   {100, 89000},   // 15
    {105, 92000},  {110, 96000},  {115, 100000}, {120, 104000}, {120, 108000},  // 20
    {120, 110000}, {120, 112000}, {120, 114000}, {120, 115000}, {120, 116000},  // 25
    {120, 118000},                                                              // 30
});
// clang-format on
constexpr Explosion kExplosionAfterTable{125, 100000}, kExplosionFromHundred{125, 150000};

constexpr float kLeastHeightHelp = 60, kMostHeightHelp = 600;

// The start spot moves back as the streak grows.
constexpr float kNearStartZ = -70, kFarStartZ = -216, kFarStartStreak = 200;
constexpr float kLeftStartX = -85, kRightStartX = 45;

// Who is shown the reminders.
constexpr int kBeginnersStreak = 3;
constexpr float kBeginnersScore = 750;
constexpr int kDunksBetweenReminders = 4, kReplaysBetweenReminders = 20;
constexpr float kPanelDelay = 1, kPanelTime = 5;

// No stored value, however wild, may overflow the score.
constexpr int kHighestStartingStreak = 999'999;
constexpr int kHighestScore = 2'000'000'000;

}  // namespace

Score::Group& Score::UnlockGroup(int slot) {
    if (slot >= slots::kFirstUnlock && slot <= slots::kLastUnlock)
        return this->*kUnlockables[slot - slots::kFirstUnlock].group;
    LogError("Unlock slot {} is outside {} to {}", slot, slots::kFirstUnlock, slots::kLastUnlock);
    noGroup_.clear();
    return noGroup_;
}

void Score::GetPrefs() {
    Log("We need to just have stacking always unlocked or something as Clipvex is no longer a thing");
    camMode = pPrefs->GetPref(slots::kCamera) == 1 ? 1 : 0;
    LoadHighScore();
    for (int slot = slots::kFirstUnlock; slot < std::ssize(unlocks) && slot <= slots::kLastUnlock; ++slot) {
        if (pPrefs->GetPref(slot) != kLocked) continue;
        // Unlocked, it shows from the next load of the court.
        for (Object* object : UnlockGroup(slot)) object->Shelve();
    }
    Log(" Stacking is always a thing now");
    pPrefs->AssignSavePref(slots::kPropEditor, 2);
}

void Score::SavePrefs() {
    pPrefs->AssignSavePref(slots::kCamera, camMode);
    KeepHighScore();
    KeepBestStreak();
}

bool Score::KeepHighScore() {
    // A tutorial run neither sets a record nor costs one.
    const int record = static_cast<int>(std::min<float>(highScore, kHighestScore));
    if (tutorial || record <= pPrefs->GetPref(slots::kHighScore)) return false;
    pPrefs->AssignSavePref(slots::kHighScore, record);
    return true;
}

void Score::LoadHighScore() {
    highScore = static_cast<float>(std::clamp(pPrefs->GetPref(slots::kHighScore), 0, kHighestScore));
}

void Score::KeepBestStreak() {
    if (pPrefs->GetPref(slots::kBestStreak) < dunkStreak)
        pPrefs->AssignSavePref(slots::kBestStreak, dunkStreak);
}

void Score::Uploaded(int /*upload*/) {
    pPrefs->AssignSavePref(slots::kPropEditor, 1);
}

void Score::ApplyJumpAssist() {
    const float factor = dunkStreak == 0 ? 0 : Clamp(dunkStreak * 0.3f, 2, 500);
    moveOnCurve->heightHelp = std::min(factor * amountToAddToHeightHelp + kLeastHeightHelp, kMostHeightHelp);
}

void Score::BallPowerCheck() {
    const Explosion explosion = dunkStreak >= 100 ? kExplosionFromHundred
                                : dunkStreak >= std::ssize(kExplosions)
                                    ? kExplosionAfterTable
                                    : kExplosions[std::max(dunkStreak, 0)];
    bBall->radius = explosion.radius;
    bBall->power = explosion.power;
}

void Score::SetStart() {
    if (useTest) dunkStreak = dunksInARow = testDunkStreak;
    if (pPrefs->GetPref(slots::kTutorialDone) == 0) return;

    if (startWithStreak == 0) {
        startWithStreak = 1;
        dunkStreak = dunksInARow =
            std::clamp(pPrefs->GetPref(slots::kStartingStreak), 0, kHighestStartingStreak);
        if (helpScreens) helpScreens->SetStreakNum();
    }
    tutorial = false;

    zStart = Lerp(kNearStartZ, kFarStartZ, dunkStreak / kFarStartStreak);
    if (dunkStreak > 0) xStart = RandomFloat(kLeftStartX, kRightStartX);
    player->SetPosition({xStart, player->Position().y, zStart});
    Vec3 focus = LineDrawCamFocus->Position();
    focus.z = zStart + Distance(player->Position(), hoop->Position()) / 3;
    LineDrawCamFocus->SetPosition(focus);
    player->LookAt(hoop->Position());
    CheckHighScore();
}

void Score::CheckHighScore() {
    const int record = pPrefs->GetPref(slots::kHighScore);
    if (pPrefs->GetPref(slots::kAnnouncedHighScore) >= record) return;
    StartRoutine(ShowHighScore(newHighScore));
    pPrefs->AssignSavePref(slots::kAnnouncedHighScore, record);
}

void Score::CheckDunkStreak() {
    streak->SetText(std::to_string(dunkStreak));
    KeepBestStreak();
    // A tutorial run does not start from the stored streak, and must not lower it.
    if (tutorial && dunkStreak < pPrefs->GetPref(slots::kStartingStreak)) return;
    pPrefs->AssignSavePref(slots::kStartingStreak, dunkStreak);
}

void Score::Unlock(int slot) {
    if (pPrefs->GetPref(slot) == kLocked) pPrefs->AssignSavePref(slot, kUnannounced);
}

void Score::CheckUnlocks() {
    for (int slot = slots::kFirstUnlock; slot <= slots::kLastUnlock; ++slot) {
        if (kUnlockables[slot - slots::kFirstUnlock].streak == dunkStreak) Unlock(slot);
    }
    // One panel at a time: the next is looked for when this one closes.
    for (int slot = slots::kFirstUnlock; slot < std::ssize(unlocks) && slot <= slots::kLastUnlock; ++slot) {
        if (pPrefs->GetPref(slot) != kUnannounced) continue;
        pPrefs->AssignSavePref(slot, kAnnounced);
        StartRoutine(ShowUnlock(slot));
        break;
    }

    pPrefs->CountUp(slots::kDunksSinceReplayReminder);
    if (tutorial) return;
    if (dunkStreak <= kBeginnersStreak && highScore < kBeginnersScore)
        StartRoutine(ShowReminder(restartReminder));
    if (pPrefs->GetPref(slots::kDunksSinceReplayReminder) > kDunksBetweenReminders) {
        StartRoutine(ShowReminder(instantReplayReminder));
        pPrefs->AssignSavePref(slots::kDunksSinceReplayReminder, 0);
    }
}

void Score::ShareReminder() {
    if (tutorial || pPrefs->GetPref(slots::kReplaysSinceShareReminder) <= kReplaysBetweenReminders) return;
    StartRoutine(ShowReminder(shareVidReminder));
    pPrefs->AssignSavePref(slots::kReplaysSinceShareReminder, 0);
}

Routine Score::ShowHighScore(Object* reminder) {
    return ShowPanel(reminder, &Score::PlayScoreSound);
}

Routine Score::ShowReminder(Object* reminder) {
    return ShowPanel(reminder, &Score::PlayPopSound);
}

Routine Score::ShowPanel(Object* panel, void (Score::*playSound)()) {
    co_await Seconds(kPanelDelay);
    (this->*playSound)();
    panel->SetActive(true);
    co_await Seconds(kPanelTime);
    panel->SetActive(false);
}

Routine Score::ShowUnlock(int id) {
    if (const std::string* text = EntryOf(unlockStrings, id, "Unlock slot")) unlockText->SetText(*text);
    unlockUIDisplay->SetActive(true);
    PlayUnlockSound();
    co_await Seconds(unlockWait);
    unlockUIDisplay->SetActive(false);
    CheckUnlocks();
}

}  // namespace game
