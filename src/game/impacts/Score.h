#pragma once

#include <string>

#include "game/common/Common.h"
#include "game/common/Slots.h"
#include "game/common/SoundHolder.h"

namespace game {

class BBall;
class HelpScreens;
class MoveOnCurve;
class PlayerPrefScript;
class PlayerState;
class Points;
class Recorder;

/// The court's scorekeeper. Score.cpp has the live score and the trick line, ScoreTargets.cpp the scoring
/// ids, and ScoreProgress.cpp what carries over from run to run: the streak, its unlocks and the panels.
class Score : public Component {
public:
    using Group = std::vector<Object*>;

    /// Trick numbers and scoring ids lie below this.
    static constexpr int kNameCount = 93;
    /// The pace of play until a court's score sets its own.
    static constexpr float kGameTimeScale = 1.2f;

    /// Made dunks in a row. The two change together, and may be -1 until the next court starts.
    static inline int dunkStreak = 0;
    static inline int dunksInARow = 0;
    static inline float highScore = 0;
    static inline int camMode = 0;  ///< 1 main camera, 0 side camera.
    static inline float gameTimeScale = kGameTimeScale;
    static inline int startWithStreak = 0;  ///< 1 once the stored starting streak has been applied.
    static inline Ref<Score> scoreScript;

    Score* scoreScript_ref = this;
    PlayerState* state = nullptr;
    Recorder* replay = nullptr;
    Points* points = nullptr;
    PlayerPrefScript* pPrefs = nullptr;
    HelpScreens* helpScreens = nullptr;
    MoveOnCurve* moveOnCurve = nullptr;
    BBall* bBall = nullptr;
    Transform* player = nullptr;
    Transform* hoop = nullptr;  ///< What the athlete faces at the start.
    Transform* LineDrawCamFocus = nullptr;
    UiText* height = nullptr;
    UiText* streak = nullptr;
    UiText* score = nullptr;
    UiText* highScoreTxt = nullptr;
    UiText* dunkNameTxt = nullptr;
    UiText* unlockText = nullptr;
    Object* unlockUIDisplay = nullptr;
    Object* newHighScore = nullptr;
    Object* restartReminder = nullptr;
    Object* instantReplayReminder = nullptr;
    Object* shareVidReminder = nullptr;
    REQUIRED_REFERENCES(state, replay, points, pPrefs, moveOnCurve, bBall, player, hoop, LineDrawCamFocus,
                        height, streak, score, highScoreTxt, dunkNameTxt, unlockText, unlockUIDisplay,
                        newHighScore, restartReminder, instantReplayReminder, shareVidReminder)
    CHECKED_INDICES(AT_LEAST(trickNames, kNameCount), AT_LEAST(unlockStrings, slots::kLastUnlock + 1))

    // The run
    float scoreCalc = 0;  ///< The points on top of height times streak.
    float heightHolder = 0, scoreHolder = 0;
    float curHeight = 0, curScore = 0;
    int scoreInt = 0;
    float cwTwist = 0, ccwTwist = 0, backFlip = 0, frontFlip = 0;  ///< Whole turns so far.
    std::vector<std::string> trickNames =
        std::vector<std::string>(kNameCount);  ///< By trick number or scoring id.
    std::vector<std::string> tricksCompleted;
    std::string dunkName;                             ///< The trick line as shown.
    std::vector<int> hitOnce = std::vector<int>(28);  ///< Hits so far, by the scoring ids' counters.
    int pinsMark = 0;                                 ///< Where the pins' entry stands in `tricksCompleted`.

    // Progress
    Group chairGroup1, tables, trashCans, ballRacks, chairGroup2, ceilingFan, crowdGroup1, bumpersGroup1,
        bowlingPins1, beanBagGame, bellGame, bumperGroup2, skeetball, bowlingPinGroup2, crowdGroup2,
        dartboard, cannons, stackPins, stackCroquet, stackBellGame, croquetGroup;
    std::vector<int> unlocks =
        std::vector<int>(29);  ///< Only its length counts: it ends the scans of the slots.
    std::vector<std::string> unlockStrings = std::vector<std::string>(29);  ///< By slot.
    float unlockWait = 9;  ///< Seconds that an unlock panel shows.
    float timeScaleInfo = kGameTimeScale;
    int amountToAddToHeightHelp = 5;
    float xStart = -26.91f, zStart = 0;
    bool tutorial = true;  ///< Until `SetStart` finds the tutorial done.

    // Development switches
    bool useTest = false;
    int testDunkStreak = 0;
    bool resetAllSlots = false;

    SoundHolder sounds;

    static Score* GetScoreScript() { return scoreScript; }
    /// The objects that a slot from 8 to 28 unlocks. For any other slot, after an error line, an empty group
    /// that nothing reads.
    Group& UnlockGroup(int slot);

    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;

    void StartScore();
    void AddToTrickList(int number);
    void DisplayTrickNames();
    /// Scores a hit of the target `id` at the world position `place`.
    void FlopScore(int id, Vec3 place);
    void DartBoardScore(float amount) { scoreCalc += amount; }
    void Bouncer() { scoreCalc += 20; }

    void PlayUnlockSound() { sounds.Play(0); }
    void PlayPopSound() { sounds.Play(1); }
    void PlayScoreSound() { sounds.Play(2); }
    void PlayNetSound() { sounds.Play(3); }

    /// Applies the starting streak and puts the athlete on its start spot.
    void SetStart();
    void CheckDunkStreak();
    void CheckUnlocks();
    void CheckHighScore();
    void ShareReminder();
    void BallPowerCheck();
    void GetPrefs();
    void SavePrefs();
    void Uploaded(int upload);

private:
    Routine Scoring();
    void MergeRotation(int number, std::string_view word);
    void CountPin();
    void ApplyJumpAssist();
    void LoadHighScore();
    void Unlock(int slot);
    void KeepBestStreak();
    /// Stores the high score where this run has beaten the stored one. Returns whether it did. Also called
    /// as the game may be ended (`Preferences::Leaving`), for what the save's interval holds back.
    bool KeepHighScore();
    Routine ShowHighScore(Object* reminder);
    Routine ShowReminder(Object* reminder);
    Routine ShowPanel(Object* panel, void (Score::*playSound)());
    Routine ShowUnlock(int id);

    Group noGroup_;
};

}  // namespace game
