#pragma once

#include <span>
#include <string>

#include "game/common/Common.h"
#include "game/common/Slots.h"

namespace game {

/// The only access to what the game keeps between launches: the integer slots of Slots.h, the outfit's
/// colours and the colour picker's cursors. What was never written reads 0, and every integer is saved as it
/// is written. The high score, the best streak and the unlocks only rise: writing a lower one keeps the
/// higher, here and in the save, which another copy of the game may share.
class PlayerPrefScript : public Component {
public:
    static constexpr int kOutfitParts = 5;
    static constexpr int kColorValues = kOutfitParts * 4;

    /// Starts with the game's own keys.
    PlayerPrefScript();

    std::vector<std::string> prefNames;
    std::vector<int> prefNums = std::vector<int>(slots::kCount);  ///< As last written; never read back.
    std::vector<std::string> playerColorArray;
    std::vector<int> colorSet = std::vector<int>(kColorValues);  ///< Red, green, blue, alpha of each part.
    std::vector<std::string> savedCursorPositions;               ///< Keys of x, then y, of each part.
    CHECKED_INDICES(AT_LEAST(prefNames, slots::kCount), AT_LEAST(prefNums, slots::kCount),
                    AT_LEAST(playerColorArray, kColorValues),
                    AT_LEAST(savedCursorPositions, 2 * kOutfitParts))

    /// A slot that does not exist reads 0 and takes nothing, after an error line.
    int GetPref(int id) const;
    void AssignSavePref(int id, int setTo);
    /// Adds 1 to a counting slot, whatever it holds.
    void CountUp(int id);
    /// Every slot to 0, in one save; colours and cursors stay.
    void ResetAllSlots();

    /// All of them in one save.
    void AssignSaveColors(std::vector<int> colorsToSave);
    /// The colours, the cursor of each part and the slot that says the outfit is the player's own, in one
    /// save.
    void AssignSaveOutfit(std::vector<int> colorsToSave, std::span<const Vec3> cursors);
    const std::vector<int>& GetColors();
    /// Saved with the next integer. A number that is no outfit part stores nothing and reads (0, 0).
    void AssignSaveCusorPosition(int buttonNum, Vec3 pos);
    Vec2 GetCursorPos(int buttonNum) const;

private:
    /// Writes the colours, to be saved with the next save.
    void PutColors(std::vector<int> colorsToSave);
};

}  // namespace game
