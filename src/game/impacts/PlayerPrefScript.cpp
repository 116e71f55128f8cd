#include "game/impacts/PlayerPrefScript.h"

#include <climits>

#include "engine/services/Preferences.h"

namespace game {
namespace {

bool IsOutfitPart(int part) {
    return part >= 0 && part < PlayerPrefScript::kOutfitParts;
}

}  // namespace

PlayerPrefScript::PlayerPrefScript() {
    for (int slot = 0; slot < slots::kCount; ++slot) prefNames.push_back(slots::Key(slot));
    for (int i = 0; i < kColorValues; ++i) playerColorArray.push_back("color" + std::to_string(i));
    for (int i = 0; i < 2 * kOutfitParts; ++i) savedCursorPositions.push_back("cursor" + std::to_string(i));
}

int PlayerPrefScript::GetPref(int id) const {
    return Prefs().GetInt(prefNames.at(id));
}

void PlayerPrefScript::AssignSavePref(int id, int setTo) {
    prefNums.at(id) = setTo;
    Prefs().SetInt(prefNames[id], setTo);
    Prefs().Save();
}

void PlayerPrefScript::CountUp(int id) {
    AssignSavePref(id, std::min(GetPref(id), INT_MAX - 1) + 1);
}

// Like every integer, each value of a reset or of a colour set is saved as soon as it is written.

void PlayerPrefScript::ResetAllSlots() {
    for (std::size_t slot = 0; slot < prefNums.size(); ++slot) {
        prefNums[slot] = 0;
        Prefs().SetInt(prefNames.at(slot), 0);
        Prefs().Save();
    }
}

void PlayerPrefScript::AssignSaveColors(std::vector<int> colorsToSave) {
    colorSet = std::move(colorsToSave);
    for (std::size_t i = 0; i < colorSet.size(); ++i) {
        Prefs().SetInt(playerColorArray.at(i), colorSet[i]);
        Prefs().Save();
    }
}

const std::vector<int>& PlayerPrefScript::GetColors() {
    for (std::size_t i = 0; i < colorSet.size(); ++i) colorSet[i] = Prefs().GetInt(playerColorArray.at(i));
    return colorSet;
}

void PlayerPrefScript::AssignSaveCusorPosition(int buttonNum, Vec3 pos) {
    if (!IsOutfitPart(buttonNum)) return;
    Prefs().SetFloat(savedCursorPositions[2 * buttonNum], pos.x);
    Prefs().SetFloat(savedCursorPositions[2 * buttonNum + 1], pos.y);
}

Vec2 PlayerPrefScript::GetCursorPos(int buttonNum) const {
    if (!IsOutfitPart(buttonNum)) return {};
    return {Prefs().GetFloat(savedCursorPositions[2 * buttonNum]),
            Prefs().GetFloat(savedCursorPositions[2 * buttonNum + 1])};
}

}  // namespace game
