/*
 * Compares the replay with the run it was recorded from and checks that watching has no side
 * effects. Poses and Progress take snapshots, the first of the moving objects and the second of
 * scores and unlocks, and the tests set one taken earlier against the state later on. Most tests
 * play a run by script and tap into the replay, while the last one fills the recorder by hand to
 * reach very short lengths.
 */
#include <map>

#include "ReplayTest.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"
#include "game/impacts/Score.h"
#include "game/replay/ReplayTriggers.h"

namespace game {
namespace {

// The object names the entry and is where the replay is read later; the position and rotation may
// have been taken from another object.
struct Pose {
    const Object* object;
    Vec3 position;
    Quat rotation;
};

class PlaybackTest : public ReplayTest {
protected:
    /// The shown body's bones, the hoop, the ball, and all else that is drawn and that physics can move.
    std::vector<Pose> Poses() const {
        std::vector<Pose> poses;
        const auto add = [&](const Object* named, const Object* posed) {
            poses.push_back({named, posed->Position(), posed->Rotation()});
        };
        // The athlete is drawn either by the character or by the ragdoll, and the bones of the two
        // match by index. Entries are named after the ragdoll's bone in both cases, so a pose
        // taken from the character is later compared with the ragdoll.
        const auto& bones =
            recorder->player->IsActive() ? recorder->characterBones2 : recorder->ragdollBones2;
        for (std::size_t i = 0; i < bones.size(); ++i) add(recorder->ragdollBones2[i], bones[i]);
        for (const Object* object : {recorder->ball, recorder->rimPivot}) add(object, object);
        for (const auto& object : scene.Objects()) {
            // The body may sit on a parent, so the drawn parts of a larger moving object are
            // included.
            if (object->IsActive() && object->Get<MeshRenderer>() && object->GetInParent<RigidBody>())
                add(object.get(), object.get());
        }
        return poses;
    }

    /// Everything that watching must leave alone.
    std::vector<float> Progress() const {
        const Score& score = *scene.Find<Score>();
        std::vector<float> values{score.scoreCalc, Score::highScore, static_cast<float>(Score::dunkStreak),
                                  static_cast<float>(score.tricksCompleted.size())};
        for (int slot = slots::kFirstUnlock; slot <= slots::kLastUnlock; ++slot)
            values.push_back(Prefs().GetInt(slots::Key(slot)));
        return values;
    }
};

TEST_F(PlaybackTest, ShowsTheRunAsItHappened) {
    Start(30);
    std::map<int, std::vector<Pose>> live;
    int nextSample = 1;
    Play(kTakeOff + "until hang != none within 8\nwait 4", [&] {
        // The index is one past the newest sample, so the first snapshot is filed under a sample
        // of 1 or later. The next ones follow at least 25 samples apart, and the looks in between
        // are skipped.
        if (recorder->index <= nextSample) return;
        live[recorder->index - 1] = Poses();
        nextSample += 25;
    });
    // Entered while the rim and the goal arm still swing.
    Play("wait 0.1\ntap @replayButton");

    // More than 20 snapshots mean that the run was covered over some 500 samples; without this a
    // run cut short would pass after a few comparisons.
    ASSERT_GT(live.size(), 20U);
    for (const auto& [sample, poses] : live) {
        ShowFrame(sample);
        // The same number of entries shows that as many objects are drawn in the replay as were at
        // that moment of the run.
        ASSERT_EQ(Poses().size(), poses.size()) << "at sample " << sample;
        for (const Pose& pose : poses) {
            // The dribble nudges the ball after a frame has been drawn and sampled.
            const float slack = pose.object == recorder->ball ? 0.5f : 0.05f;
            ASSERT_LT(Distance(pose.object->Position(), pose.position), slack)
                << pose.object->name << " at " << sample;
            ASSERT_LT(Angle(pose.object->Rotation(), pose.rotation), 0.5f)
                << pose.object->name << " at " << sample;
        }
    }
}

TEST_F(PlaybackTest, EachPlaythroughShowsTheBlastAndSoundsTheNet) {
    Start(5);
    Play(kTakeOff + "until hang != none within 8\nwait 6\ntap @replayButton");
    const SoundHolder& net = scene.Find<NetSoundForReplay>()->sounds;
    for (int playthrough = 1; playthrough <= 2; ++playthrough) {
        // Both effects are short, so they are gathered over all the frames of a playthrough. They
        // start as false again each time, so the second playthrough has to produce its own.
        bool blast = false, swish = false;
        Play("tap @rewindButton\ntap @playButton\nuntil recorder == paused within 12", [&] {
            blast |= recorder->explosion[0]->IsLive() && recorder->explosion[0]->IsPlaying();
            for (int i = 0; i < net.Count(); ++i) swish |= net.IsPlaying(i);
        });
        EXPECT_TRUE(blast) << playthrough;
        EXPECT_TRUE(swish) << playthrough;
    }
}

/// Seconds from the take-off: rising, falling, hanging, between the ball's bounces, flung by the blast.
class WatchingTest : public PlaybackTest, public testing::WithParamInterface<float> {};
INSTANTIATE_TEST_SUITE_P(, WatchingTest, testing::Values(0.5f, 3.0f, 4.0f, 5.5f, 7.5f));

TEST_P(WatchingTest, ChangesNoScoreAndWakesNoBody) {
    Start(60);
    Play(kTakeOff + fmt::format("wait {}\ntap @replayButton", GetParam()));
    // Taken once the replay is open, so that points earned in the run itself do not count as a
    // change.
    const std::vector<float> progress = Progress();

    Play(R"(
        tap @playButton
        until recorder == paused within 12
        down 1 @knob
        move 1 0.1,0.1 over 2
        up 1
        wait 12
        expect recorder == paused
        expect errors == 0)");

    EXPECT_EQ(Progress(), progress);
    for (const auto& object : scene.Objects()) {
        const RigidBody* body = object->Get<RigidBody>();
        // A body that is live and not kinematic is one that physics could still move, which would
        // disturb the poses on show.
        EXPECT_FALSE(body && body->IsLive() && !body->IsKinematic()) << object->name;
    }
}

TEST_F(PlaybackTest, AFullRecordingKeepsItsStart) {
    Start(0);
    Play("tap @startButton");
    // A copy of the first sample. If surplus samples wrapped round to the front once the 1000
    // places are full, this entry would no longer match.
    const Vec3 start = recorder->ballPos[0];
    SetTimeScale(7);  // Seven samples fall due in each frame, so the last frame has too many.
    Play("until recorder == stopped within 4\nexpect samples == 1000");
    EXPECT_EQ(recorder->ballPos[0], start);
}

TEST_F(PlaybackTest, StaysInsideAVeryShortRecording) {
    Start(0);
    for (const int samples : {0, 1, 2, 5, 6}) {
        recorder->ClearRecording();
        for (int i = 0; i < samples; ++i) recorder->Add();
        driver.RunFrames();
        // The frames that ran in between must not have added samples of their own.
        ASSERT_EQ(recorder->index, samples);

        // With two or more samples the replay rests on frame 1, and with none or one on frame 0.
        // Rewinding, the slider and playing must all end there, even with 6 samples.
        const int held = samples > 1 ? 1 : 0;
        recorder->RewindToStart();
        EXPECT_EQ(recorder->frame, held);
        recorder->Slider(1);
        EXPECT_EQ(recorder->frame, held);
        recorder->PlayRecording();
        EXPECT_EQ(recorder->frame, held);
        EXPECT_TRUE(recorder->StateIs(RecordingState::paused));
    }
}

}  // namespace
}  // namespace game
