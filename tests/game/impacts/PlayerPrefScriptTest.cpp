#include "game/impacts/PlayerPrefScript.h"

#include "support/GameTest.h"
#include "support/RecordedPreferences.h"

namespace game {
namespace {

class PlayerPrefScriptTest : public GameTest {
protected:
    PlayerPrefScriptTest() {
        app.preferences = engine::Preferences{std::make_unique<RecordedPreferences>(writes), {}};
    }

    std::vector<engine::PreferenceChanges> writes;
    PlayerPrefScript prefs;
};

// A kill between the saves of one outfit or of one reset would leave half of it.
TEST_F(PlayerPrefScriptTest, AnOutfitAndAResetAreEachOneSave) {
    const std::vector<Vec3> cursors(PlayerPrefScript::kOutfitParts, {0.5f, 0.25f, 0});
    prefs.AssignSaveOutfit(std::vector<int>(PlayerPrefScript::kColorValues, 9), cursors);
    prefs.ResetAllSlots();
    ASSERT_EQ(writes.size(), 2);
    EXPECT_EQ(writes[0].size(), PlayerPrefScript::kColorValues + 2 * PlayerPrefScript::kOutfitParts + 1);
    EXPECT_EQ(writes[0].at(slots::Key(slots::kOutfitCustomised)).value, 1);
    EXPECT_EQ(writes[1].size(), slots::kCount);
    EXPECT_EQ(prefs.GetCursorPos(4), Vec2(0.5f, 0.25f));
}

// Another copy of the game on the same save may have gone further: what only rises keeps the larger.
TEST_F(PlayerPrefScriptTest, WhatOnlyRisesInPlayIsRaisedAndTheResetLowersIt) {
    const struct {
        int slot;
        bool rises;
    } cases[] = {{slots::kHighScore, true},     {slots::kBestStreak, true},       {slots::kChairGroup1, true},
                 {slots::kCroquetGroup, true},  {slots::kStartingStreak, false},  {slots::kCamera, false},
                 {slots::kTutorialDone, false}, {slots::kOutfitCustomised, false}};
    for (const auto& c : cases) {
        prefs.AssignSavePref(c.slot, 5);
        EXPECT_EQ(writes.back().at(slots::Key(c.slot)).rising, c.rises) << c.slot;
        prefs.AssignSavePref(c.slot, 3);
        EXPECT_EQ(prefs.GetPref(c.slot), c.rises ? 5 : 3) << c.slot;
    }
    prefs.ResetAllSlots();
    for (const auto& c : cases) {
        EXPECT_EQ(writes.back().at(slots::Key(c.slot)), (engine::PreferenceChange{0, false})) << c.slot;
        EXPECT_EQ(prefs.GetPref(c.slot), 0) << c.slot;
    }
}

}  // namespace
}  // namespace game
