/*
 * Keeps numbered progress slots, outfit colours and cursor positions in the preferences under
 * string keys. Slots are read from the store and written to both the store and `prefNums`. Colours
 * and cursors are first put without saving, so that a caller can group several writes and finish
 * with one save.
 */
#include "game/impacts/PlayerPrefScript.h"

#include <climits>

#include "engine/services/Preferences.h"
#include "game/common/Entry.h"

namespace game {
namespace {

// The cursor names are indexed without any other check, so callers must test the part here first.
bool IsOutfitPart(int part) {
    return part >= 0 && part < PlayerPrefScript::kOutfitParts;
}

/// Slots that only rise in play. Another copy of the game on the same save may have taken one further, so
/// the save keeps the larger; only the reset of all progress lowers them.
bool OnlyRises(int slot) {
    // Both ends of the unlock range belong to it.
    return slot == slots::kHighScore || slot == slots::kBestStreak ||
           (slot >= slots::kFirstUnlock && slot <= slots::kLastUnlock);
}

}  // namespace

PlayerPrefScript::PlayerPrefScript() {
    // A key's place in the list is its slot number or value index, so the order matters; a changed
    // key would no longer find what was saved under the old one.
    for (int slot = 0; slot < slots::kCount; ++slot) prefNames.push_back(slots::Key(slot));
    for (int i = 0; i < kColorValues; ++i) playerColorArray.push_back("color" + std::to_string(i));
    for (int i = 0; i < 2 * kOutfitParts; ++i) savedCursorPositions.push_back("cursor" + std::to_string(i));
}

int PlayerPrefScript::GetPref(int id) const {
    const std::string* name = EntryOf(prefNames, id, "Preference slot");
    return name ? Prefs().GetInt(*name) : 0;
}

void PlayerPrefScript::AssignSavePref(int id, int setTo) {
    const std::string* name = EntryOf(prefNames, id, "Preference slot");
    // Both lookups must succeed before anything is written, so a bad slot changes neither the copy
    // nor the store.
    int* written = name ? EntryOf(prefNums, id, "Preference slot") : nullptr;
    if (!written) return;
    *written = setTo;
    if (OnlyRises(id)) {
        Prefs().RaiseInt(*name, setTo);
    } else {
        Prefs().SetInt(*name, setTo);
    }
    Prefs().Save();
}

void PlayerPrefScript::CountUp(int id) {
    // Capped before the addition, so that it cannot overflow: 4 becomes 5, while INT_MAX stays
    // INT_MAX.
    AssignSavePref(id, std::min(GetPref(id), INT_MAX - 1) + 1);
}

// A reset and a colour set are each one save: a kill cannot leave half of one behind.

void PlayerPrefScript::ResetAllSlots() {
    for (std::size_t slot = 0; slot < std::min(prefNums.size(), prefNames.size()); ++slot) {
        prefNums[slot] = 0;
        // Set directly and not through AssignSavePref, whose raise would keep the old high score,
        // streak and unlocks. Colours and cursors are not touched.
        Prefs().SetInt(prefNames[slot], 0);
    }
    Prefs().Save();
}

void PlayerPrefScript::AssignSaveColors(std::vector<int> colorsToSave) {
    PutColors(std::move(colorsToSave));
    Prefs().Save();
}

void PlayerPrefScript::AssignSaveOutfit(std::vector<int> colorsToSave, std::span<const Vec3> cursors) {
    PutColors(std::move(colorsToSave));
    for (int part = 0; part < std::min<int>(kOutfitParts, std::ssize(cursors)); ++part)
        AssignSaveCusorPosition(part, cursors[part]);
    // Comes last because its save also commits the colours and cursors put above.
    AssignSavePref(slots::kOutfitCustomised, 1);
}

void PlayerPrefScript::PutColors(std::vector<int> colorsToSave) {
    colorSet = std::move(colorsToSave);
    for (std::size_t i = 0; i < colorSet.size(); ++i) {
        const std::string* name = EntryOf(playerColorArray, static_cast<long long>(i), "Outfit colour value");
        // Values beyond the known names stay in `colorSet` but are not stored.
        if (!name) break;
        Prefs().SetInt(*name, colorSet[i]);
    }
}

// Refreshes as many values as `colorSet` already holds, so an empty set stays empty whatever is
// stored. The reference is to the member itself and changes with the next colour set.
const std::vector<int>& PlayerPrefScript::GetColors() {
    for (std::size_t i = 0; i < std::min(colorSet.size(), playerColorArray.size()); ++i)
        colorSet[i] = Prefs().GetInt(playerColorArray[i]);
    return colorSet;
}

// Puts the values without saving them. A part owns two neighbouring keys, x then y, so part 3 uses
// 6 and 7; z is dropped.
void PlayerPrefScript::AssignSaveCusorPosition(int buttonNum, Vec3 pos) {
    if (!IsOutfitPart(buttonNum)) return;
    Prefs().SetFloat(savedCursorPositions[2 * buttonNum], pos.x);
    Prefs().SetFloat(savedCursorPositions[2 * buttonNum + 1], pos.y);
}

Vec2 PlayerPrefScript::GetCursorPos(int buttonNum) const {
    // An unknown part gives a default position instead of reading past the names.
    if (!IsOutfitPart(buttonNum)) return {};
    return {Prefs().GetFloat(savedCursorPositions[2 * buttonNum]),
            Prefs().GetFloat(savedCursorPositions[2 * buttonNum + 1])};
}

}  // namespace game
