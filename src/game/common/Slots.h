#pragma once

#include <string>

/// The integer preference slots. A slot never written reads 0.
namespace game::slots {

inline constexpr int kCamera = 0;  ///< 1 main camera, 0 side camera.
inline constexpr int kHighScore = 1;
inline constexpr int kAnnouncedHighScore = 2;
inline constexpr int kBestStreak = 3;
inline constexpr int kTutorialDone = 4;
inline constexpr int kMusicOff = 5;
inline constexpr int kPropEditor = 6;
inline constexpr int kDunksSinceReplayReminder = 7;

// Unlock groups: 0 locked, 1 unlocked and waiting for its panel, 2 announced.
inline constexpr int kChairGroup1 = 8;
inline constexpr int kTables = 9;
inline constexpr int kTrashCans = 10;
inline constexpr int kBallRacks = 11;
inline constexpr int kChairGroup2 = 12;
inline constexpr int kCeilingFan = 13;
inline constexpr int kCrowdGroup1 = 14;
inline constexpr int kBumpersGroup1 = 15;
inline constexpr int kBowlingPins1 = 16;
inline constexpr int kBeanBagGame = 17;
inline constexpr int kBellGame = 18;
inline constexpr int kBumperGroup2 = 19;
inline constexpr int kSkeetball = 20;
inline constexpr int kBowlingPinGroup2 = 21;
inline constexpr int kCrowdGroup2 = 22;
inline constexpr int kDartboard = 23;
inline constexpr int kCannons = 24;
inline constexpr int kStackPins = 25;
inline constexpr int kStackCroquet = 26;
inline constexpr int kStackBellGame = 27;
inline constexpr int kCroquetGroup = 28;
inline constexpr int kFirstUnlock = kChairGroup1;
inline constexpr int kLastUnlock = kCroquetGroup;

inline constexpr int kReplaysSinceShareReminder = 29;
inline constexpr int kStartingStreak = 30;
inline constexpr int kOutfitCustomised = 31;

inline constexpr int kCount = 32;

/// The key that a slot is stored under.
inline std::string Key(int slot) {
    return "slot" + std::to_string(slot);
}

}  // namespace game::slots
