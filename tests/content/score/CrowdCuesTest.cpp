/*
 * Plays the court by touch and checks which of the crowd's sounds begin at each event. Listen
 * takes the sound holders from the current scene and clears the record, Note compares what plays
 * now with what played at its previous call, and started gathers the indices that began in
 * between. Restart calls Listen again, so that each part of a test judges only its own sounds.
 */
#include <set>

#include "game/impacts/AudioClipsScript.h"
#include "game/impacts/CrowdSoundController.h"
#include "game/impacts/FlopCollider.h"
#include "game/impacts/Score.h"
#include "game/impacts/ScoringIds.h"
#include "game/player/BBall.h"
#include "support/PlayTest.h"

namespace content {
namespace {

// The crowd's sources
constexpr int kMurmur = 0, kCheer2 = 2, kCheer4 = 4, kCheer5 = 5, kCheer6 = 6, kCheer7 = 7;
// Like those above, these are indices into crowd->sounds and have to match the order of the
// sources there.
constexpr int kOhh1 = 8, kOhh2 = 9, kOhh3 = 10, kSwell1 = 11, kSwell2 = 12;

// Ends when the state turns to jumpingUp, so waits in text appended to it count from the jump.
const std::string kJump = R"(tap @startButton
                             until toRim < 90 within 12
                             down 1 0.5,0.5
                             wait 0.5
                             up 1
                             until state == jumpingUp within 1)";

/// A court whose first crowd has been unlocked, played through touches while the test listens to the crowd.
class CrowdCuesTest : public PlayTest {
protected:
    CrowdCuesTest() {
        // Both are static and outlive a scene, so counts left by an earlier test in the same
        // process could carry over into this one.
        Score::dunkStreak = Score::dunksInARow = 0;
        Play("slot 4 1\nslot 14 1\nstart 2");
        Listen();
    }

    void Listen() {
        crowd = scene.Find<CrowdSoundController>();
        ball = &scene.Find<BallFloorTrigger>()->clipScript->sounds;
        started.clear();
        wasPlaying.assign(crowd->sounds.Count(), false);
        // With wasPlaying all false, this first call puts sources that are already sounding into
        // started, which is how the murmur gets there.
        Note();
    }
    /// Plays `script`, and notes each crowd source that starts.
    void PlayAndListen(const std::string& script) {
        Play(script, [this] { Note(); });
    }
    void Note() {
        for (int i = 0; i < crowd->sounds.Count(); ++i) {
            const bool playing = crowd->sounds.IsPlaying(i);
            // Only a change from silent to playing counts, so a sound that lasts over many calls
            // is noted once, at its start. A sound has to be playing during a call to be noticed.
            if (playing && !wasPlaying[i]) started.insert(i);
            wasPlaying[i] = playing;
        }
    }
    void Restart() {
        Play("tap @restartButton\nwait 0.1");
        Listen();
    }

    CrowdSoundController* crowd = nullptr;
    const SoundHolder* ball = nullptr;
    std::set<int> started;
    std::vector<bool> wasPlaying;
};

TEST_F(CrowdCuesTest, TheCrowdMurmursRisesAtTheTakeOffAndCheersTheDunkThatCounts) {
    EXPECT_TRUE(started.contains(kMurmur));

    // Once the finger lets go, the ball smacks into the hands as they gather it for the jump.
    PlayAndListen(R"(tap @startButton
                     until toRim < 90 within 12
                     down 1 0.5,0.5
                     wait 0.5)");
    EXPECT_FALSE(started.contains(kSwell1));
    // Taken from the ball's present state, so that a sound already playing is not mistaken for the
    // smack.
    bool smacked = false, wasSounding = ball->IsPlaying(0);
    // The ball has to be watched as well as the crowd, so this passes its own callback to Play and
    // calls Note by hand to keep the crowd's record complete.
    Play("up 1\nuntil state == jumpingUp within 1", [&] {
        Note();
        const bool sounding = ball->IsPlaying(0);
        smacked |= sounding && !wasSounding;
        wasSounding = sounding;
    });
    EXPECT_TRUE(smacked);
    EXPECT_TRUE(started.contains(kSwell1));
    EXPECT_FALSE(started.contains(kCheer7));

    PlayAndListen("until hang != none within 6\nuntil streak == 1 within 1\nwait 0.1");
    EXPECT_TRUE(started.contains(kCheer7));
    EXPECT_FALSE(started.contains(kOhh1) || started.contains(kOhh2));
}

TEST_F(CrowdCuesTest, AFallIsGroanedAtAndANearMissAtTheHoopTheMost) {
    // A trash can in the way of the run.
    PlayAndListen(R"(wait 0.5
                     tap @spawnMenu
                     wait 0.3
                     tap @spawnTrash
                     wait 1
                     down 1 @trash
                     move 1 world:-27,4.5,-25 over 0.5
                     up 1
                     wait 1
                     tap @startButton
                     until athlete == hidden within 5
                     expect toRim > 45
                     wait 0.2)");
    // This fall happened far from the hoop, as the script's check of toRim above 45 confirms, so
    // it earns kOhh1; the miss at the backboard below earns kOhh2 instead.
    EXPECT_TRUE(started.contains(kOhh1));
    EXPECT_FALSE(started.contains(kOhh2));
    // Empties started, or the kOhh1 of this fall would fail the last check.
    Restart();

    // Leaning forward into the backboard.
    PlayAndListen(kJump + R"(
                     wait 0.3
                     down 1 0.25,0.2
                     move 1 0.25,0.31 over 0.25
                     up 1
                     until athlete == hidden within 4
                     expect hang == none
                     wait 0.2)");
    EXPECT_TRUE(started.contains(kOhh2));
    EXPECT_FALSE(started.contains(kOhh1));
}

TEST_F(CrowdCuesTest, TheShowpieceTricksAreCheered) {
    const struct {
        const char *trick, *from, *to;
        int cheer;
    } kShowpieces[]{
        {"Between the Legs", "0,0.15", "0,0.35", kCheer5},
        {"Windmill", "0.15,0", "-0.1,0", kCheer4},
        {"Behind the Back", "-0.12,0", "-0.3,0", kCheer2},
    };
    for (const auto& showpiece : kShowpieces) {
        SCOPED_TRACE(showpiece.trick);
        // For the windmill, both fingers go down at @athlete(0.15,0) and slide to @athlete(-0.1,0)
        // in 0.1 seconds.
        PlayAndListen(kJump + fmt::format(R"(
                          wait 0.6
                          down 1 @athlete({0})
                          down 2 @athlete({0})
                          move 1 @athlete({1}) 2 @athlete({1}) over 0.1
                          up 2
                          up 1
                          until inTrick == 0 within 1.5
                          expect tricks has "{2}")",
                                          showpiece.from, showpiece.to, showpiece.trick));
        EXPECT_TRUE(started.contains(showpiece.cheer));
        Restart();
    }
}

TEST_F(CrowdCuesTest, PeopleWhoDuckOrJumpUpAndANewRecordAreHeard) {
    std::vector<Object*> nearCrowd;
    for (const auto& object : scene.Objects()) {
        const FlopCollider* zone = object->Get<FlopCollider>();
        if (zone && zone->flopID == scoring::kNearCrowd) nearCrowd = zone->crowd;
    }
    // Stops the test before entries 1 and 3 are read below, in case no zone or a smaller crowd was
    // found.
    ASSERT_EQ(nearCrowd.size(), 4U);
    const struct {
        Object* shown;
        int voice;
    } kSights[]{
        {nearCrowd[1], kOhh3},    // the seated, ducking
        {nearCrowd[3], kCheer6},  // the standing, going wild
        {scene.Find<Score>()->newHighScore, kSwell2},
    };
    for (const auto& sight : kSights) {
        // No frame runs before the check, so the sound has to start within SetActive itself.
        sight.shown->SetActive(true);
        EXPECT_TRUE(crowd->sounds.IsPlaying(sight.voice)) << sight.voice;
    }
}

}  // namespace
}  // namespace content
