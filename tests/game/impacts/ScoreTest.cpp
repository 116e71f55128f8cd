#include <climits>

#include "ScoreFixture.h"

namespace game {
namespace {

class ScoreTest : public ScoreFixture {
protected:
    void TakeOff() {
        score->replay->SetCurrentState(RecordingState::recording);
        MoveOnCurve::ScoreStart.Raise();
    }
    void Dunk() {
        ++Score::dunkStreak;
        ++Score::dunksInARow;
        score->CheckDunkStreak();
        score->CheckUnlocks();
    }
    std::string UnlockShown() const {
        return score->unlockUIDisplay->IsActive() ? score->unlockText->Text() : "";
    }
};

TEST_F(ScoreTest, LiveScoreIsHeightTimesStreakPlusPoints) {
    const struct {
        int streak;
        float height, points;
        const char* shown;
    } cases[] = {{0, 123.5f, 0, "124"}, {0, 122.5f, 0, "122"}, {3, 100.2f, 50, "351"}};
    for (const auto& c : cases) {
        StartCourtAtStreak(c.streak);
        TakeOff();
        score->state->maxDist = c.height;
        score->scoreCalc = c.points;
        RunFrames();
        EXPECT_EQ(score->score->Text(), c.shown);
    }
    score->replay->SetCurrentState(RecordingState::stopped);
    score->scoreCalc = 9000;
    RunFrames();
    EXPECT_EQ(score->scoreInt, 351);
}

TEST_F(ScoreTest, ARunThatOutlastsTheRecordingScoresUntilTheReplay) {
    StartCourt();
    TakeOff();
    score->replay->index = score->replay->maxSamples;
    for (const auto& [state, points] :
         {std::pair{RecordingState::stopped, 300}, {RecordingState::paused, 900}}) {
        score->replay->SetCurrentState(state);
        score->scoreCalc = points;
        RunFrames();
        EXPECT_EQ(score->scoreInt, 300);
    }
}

TEST_F(ScoreTest, ARecordIsAnnouncedOnceAndSurvivesTheTutorial) {
    StartCourt();
    TakeOff();
    score->scoreCalc = 800;
    RunFrames();
    for (const bool announced : {true, false}) {
        StartCourt();
        RunSeconds(2);
        EXPECT_EQ(score->newHighScore->IsActive(), announced);
    }
    prefs.AssignSavePref(slots::kTutorialDone, 0);
    StartCourt();
    StartCourt();
    EXPECT_EQ(score->highScoreTxt->Text(), "800");
}

// The game may be closed on the result or the replay, long before the court is left.
TEST_F(ScoreTest, ARecordIsStoredAsItIsBeatenButNotInTheTutorial) {
    StartCourt();
    TakeOff();
    score->scoreCalc = 1105;
    RunFrames();
    EXPECT_EQ(prefs.GetPref(slots::kHighScore), 1105);
    score->scoreCalc = 1200;
    RunFrames();
    score->replay->SetCurrentState(RecordingState::stopped);
    RunFrames();
    EXPECT_EQ(prefs.GetPref(slots::kHighScore), 1200);

    prefs.AssignSavePref(slots::kTutorialDone, 0);
    StartCourt();
    TakeOff();
    score->scoreCalc = 5000;
    RunSeconds(1);
    score->replay->SetCurrentState(RecordingState::stopped);
    RunFrames();
    EXPECT_EQ(prefs.GetPref(slots::kHighScore), 1200);
}

// Beaten again within the save's interval, a record is held back until the next save; it is handed over as
// the page is left or the game quits.
TEST_F(ScoreTest, AHeldBackRecordIsHandedOverAsTheGameIsLeftOrQuits) {
    StartCourt();
    TakeOff();
    for (const bool quit : {false, true}) {
        RunSeconds(1);
        score->scoreCalc += 1000;
        RunFrames();
        const int kept = prefs.GetPref(slots::kHighScore);
        score->scoreCalc += 100;
        RunFrames();
        EXPECT_EQ(prefs.GetPref(slots::kHighScore), kept);
        if (quit)
            scene.Close();
        else
            Preferences::Leaving.Raise();
        EXPECT_EQ(prefs.GetPref(slots::kHighScore), kept + 100) << (quit ? "quit" : "left");
    }
}

TEST_F(ScoreTest, RotationsAndPinsEachKeepOneEntry) {
    StartCourt();
    const auto turn = [&](float& count, int trick) {
        ++count;
        score->AddToTrickList(trick);
    };
    turn(score->cwTwist, 32);
    score->AddToTrickList(4);
    turn(score->ccwTwist, 33);
    turn(score->frontFlip, 35);
    turn(score->cwTwist, 32);
    turn(score->backFlip, 34);
    turn(score->frontFlip, 35);
    score->AddToTrickList(38);
    EXPECT_EQ(score->dunkNameTxt->Text(),
              " Clockwise 720, #4, Counterclockwise 360, 2 Frontflips, 1 Back flip, #38");
    EXPECT_EQ(score->scoreCalc, 3 * 25 + 100 + 3 * 35);

    StartCourt();
    for (const int id : {48, 48, 81, 48, 49, 72, 81, 71, 71, 0, 93}) score->FlopScore(id, {});
    EXPECT_EQ(score->dunkName, " 4 Pins, #81, #49, #71");
    EXPECT_EQ(score->scoreCalc, 3 * 10 + 300 + 2 * 100 + 1000);
}

TEST_F(ScoreTest, TheStreakSetsTheAssistTheBlastAndTheStartSpot) {
    const struct {
        int stored;
        float help, radius, power, z;
    } cases[] = {{0, 60, 0, 3500, -70},          {-7, 60, 0, 3500, -70},
                 {1, 70, 60, 69000, -70.73f},    {10, 75, 80, 76000, -77.3f},
                 {30, 105, 120, 118000, -91.9f}, {31, 106.5f, 125, 100000, -92.63f},
                 {100, 210, 125, 150000, -143},  {INT_MAX, 600, 125, 150000, -216}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        StartCourtAtStreak(c.stored);
        EXPECT_FLOAT_EQ(score->moveOnCurve->heightHelp, c.help);
        EXPECT_EQ(score->bBall->radius, c.radius);
        EXPECT_EQ(score->bBall->power, c.power);
        EXPECT_NEAR(score->player->Position().z, c.z, 0.01f);
        EXPECT_LT(Angle(score->player->Forward(), score->hoop->Position() - score->player->Position()), 0.1f);
        Dunk();
        EXPECT_GT(Score::dunkStreak, 0);
    }
}

TEST_F(ScoreTest, EachUnlockIsAnnouncedOnceAndIsThereAtTheNextRun) {
    std::string announced;
    StartCourt();
    while (Score::dunkStreak < 120) {
        Dunk();
        const std::string slot = UnlockShown();
        if (!slot.empty()) {
            announced += std::to_string(Score::dunkStreak) + ":" + slot + " ";
            EXPECT_FALSE(score->UnlockGroup(std::stoi(slot))[0]->IsActive());
        }
        StartCourt();
        if (!slot.empty()) {
            EXPECT_TRUE(score->UnlockGroup(std::stoi(slot))[0]->IsActive());
        }
    }
    EXPECT_EQ(
        announced,
        "2:9 3:8 4:10 5:11 6:12 13:13 16:14 20:15 26:16 30:17 35:18 40:19 45:28 50:21 55:22 75:23 100:24 ");
    EXPECT_EQ(prefs.GetPref(slots::kBestStreak), 120);

    StartCourtAtStreak(1);
    Dunk();
    EXPECT_EQ(UnlockShown(), "");
}

TEST_F(ScoreTest, WaitingUnlocksTakeTurnsAndRemindersFollow) {
    prefs.AssignSavePref(slots::kDunksSinceReplayReminder, 3);
    StartCourtAtStreak(1);
    score->FlopScore(59, {});
    Dunk();
    RunSeconds(8.5f);
    EXPECT_EQ(UnlockShown(), "9");
    RunSeconds(2);
    EXPECT_EQ(UnlockShown(), "27");
    EXPECT_TRUE(score->restartReminder->IsActive());
    EXPECT_TRUE(score->instantReplayReminder->IsActive());
    EXPECT_EQ(prefs.GetPref(slots::kDunksSinceReplayReminder), 0);
    RunSeconds(9);
    EXPECT_EQ(UnlockShown(), "");
}

TEST_F(ScoreTest, AResetClearsTheSlotsButNotTheOutfit) {
    prefs.AssignSaveColors(std::vector<int>(20, 7));
    prefs.AssignSaveCusorPosition(4, {1.5f, -2, 0});
    prefs.AssignSaveCusorPosition(5, {9, 9, 0});
    prefs.ResetAllSlots();

    PlayerPrefScript later;
    EXPECT_EQ(later.GetPref(slots::kTutorialDone), 0);
    EXPECT_EQ(later.GetColors(), std::vector<int>(20, 7));
    EXPECT_EQ(later.GetCursorPos(4), Vec2(1.5f, -2));
    EXPECT_EQ(later.GetCursorPos(5), Vec2());
}

}  // namespace
}  // namespace game
