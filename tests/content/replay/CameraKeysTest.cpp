/*
 * Keys the camera on frames of a recorded replay and checks which key rules it on every frame that
 * is looked at. The constructor records a run and opens the replay for each test. Key then shows a
 * frame, poses the camera and keys it, and the result is read either by scrubbing with HeightAt or
 * by playing from the start with PlayThrough. Both of these move the replay to another frame,
 * which matters to any step that acts on the frame on show.
 */
#include "ReplayTest.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "game/replay/FollowTargetFromHere.h"
#include "game/replay/SmoothLookFrame.h"

namespace game {
namespace {

constexpr int kCut = Recorder::kCut;
constexpr int kMove = Recorder::kMove;

/// A replay of about 400 frames. Each key puts the camera at a height of its own, which then tells which key
/// is in force.
class CameraKeysTest : public ReplayTest {
protected:
    CameraKeysTest() {
        Start(0);
        // The tests key frames as late as 350, so the recording has to be longer than that before
        // the replay opens.
        Play("tap @cameraButton" + kTakeOff +
             "until samples > 400 within 8\ntap @replayButton\ntap @cameraMenu");
    }

    void Key(int frame, int cutOrMove, float height, float fieldOfView = 60) {
        // KeyFrameCamera is given no frame and keys the one on show, so the frame, the camera's
        // position and its field of view must all be in place before the call.
        ShowFrame(frame);
        recorder->camFollow->FreeCamSwap();
        recorder->cam->SetPosition({0, height, 0});
        recorder->customCam->fieldOfView = fieldOfView;
        recorder->KeyFrameCamera(cutOrMove);
    }
    void Delete(int frame) {
        const std::vector<int>& keys = recorder->camKeyedFramesCheck;
        // DeleteKeyFrame wants the frame and also its index in the list of keyed frames. The frame
        // must have a key, or the index would be one past the end.
        recorder->DeleteKeyFrame(frame, static_cast<int>(std::ranges::find(keys, frame) - keys.begin()));
    }

    float Height() const { return recorder->cam->Position().y; }
    float HeightAt(int frame) {
        ShowFrame(frame);
        return Height();
    }
    void PlayThrough(const std::function<void(int frame)>& look) {
        // Rewinding is a script of its own, so that look sees only the frames of the playback.
        Play("tap @rewindButton");
        Play("tap @playButton\nuntil recorder == paused within 10", [&] { look(recorder->frame); });
    }
};

TEST_F(CameraKeysTest, CutsFallOnTheirFramesWhateverOrderTheyWereMadeIn) {
    Key(300, kCut, 30);
    Key(100, kCut, 10);
    Key(203, kCut, 20);
    // Frames before the first key belong to it as well, so frame 50 is expected at 10.
    const auto expected = [](int frame) { return frame < 203 ? 10 : frame < 300 ? 20 : 30; };

    for (int playthrough = 0; playthrough < 2; ++playthrough)
        PlayThrough([&](int frame) { ASSERT_EQ(Height(), expected(frame)) << frame; });
    // Jumps back and forth and lands on both sides of a key, such as 299 and 300, so that a result
    // cannot depend on the frame shown before.
    for (const int frame : {250, 50, 350, 299, 300, 202, 150})
        EXPECT_EQ(HeightAt(frame), expected(frame)) << "scrubbed to " << frame;
}

TEST_F(CameraKeysTest, EachKeyBringsBackItsSpeedAndRefusesAnother) {
    Key(100, kCut, 10);
    ShowFrame(200);
    Play("tap @speedButton");
    Key(200, kCut, 20);
    // The replay still shows frame 200, which has a key by now, so the button must bring up the
    // message and leave the speed at 2.5.
    Play("tap @speedButton\nexpect shown.keyedMessage == 1\nexpect timeScale == 2.5");
    PlayThrough([](int frame) { EXPECT_FLOAT_EQ(TimeScale(), frame < 200 ? 1.85f : 2.5f) << frame; });
}

TEST_F(CameraKeysTest, AMoveIsEvenAndArrivesOnItsFrame) {
    Key(100, kCut, 20);
    Key(300, kMove, 120, 20);

    float before = 20;
    PlayThrough([&](int frame) {
        // exchange hands back the height of the last look and stores the present one, so climb is
        // the rise since then.
        const float climb = Height() - std::exchange(before, Height());
        if (frame < 100) {
            ASSERT_EQ(Height(), 20);
        } else if (frame >= 300) {
            ASSERT_EQ(Height(), 120);
        } else if (frame > 102) {
            // The move climbs 100 in 200 frames, half a unit a frame, and a time scale of 1.85
            // makes that 0.925 a look. The view narrows by 40 over the same climb, 0.4 a unit, so
            // it is 40 at height 70. Looks up to frame 102 are left out because a step across the
            // start covers only part of the move.
            ASSERT_NEAR(climb, TimeScale() / 2, 0.01f) << frame;
            ASSERT_NEAR(recorder->customCam->fieldOfView, 60 - (Height() - 20) * 0.4f, 0.01f) << frame;
        }
    });
    EXPECT_EQ(HeightAt(200), 70);

    // Splits the move in two: from 20 to 40 by frame 200, then on to 120 by frame 300. Halfway
    // through each part the height is 30 and 80.
    Key(200, kMove, 40);
    EXPECT_EQ(HeightAt(150), 30);
    EXPECT_EQ(HeightAt(250), 80);
}

TEST_F(CameraKeysTest, CrowdedKeysSurviveEachOthersMakingAndDeleting) {
    Random random;
    std::map<int, float> heights;
    for (int step = 0; step < 300; ++step) {
        const int frame = random.Int(1, 9);
        // A frame that has a key loses it and one without gets one, so heights always mirrors the
        // keys that should exist.
        if (heights.erase(frame) > 0) {
            Delete(frame);
        } else {
            Key(frame, random.Int(kCut, kMove + 1), heights[frame] = random.Int(10, 280));
        }
        ASSERT_EQ(recorder->KeyCount(), std::ssize(heights));
        for (const auto& [key, height] : heights) {
            // Deleting the end of a move can hand a key to the game camera, and such a key no
            // longer has a fixed height to compare.
            if (recorder->camBool[key].mover == CameraKeyRow::Mover::gameCamera) continue;
            ASSERT_NEAR(HeightAt(key), height, 0.01f) << "key " << key << " after step " << step;
        }
    }
}

TEST_F(CameraKeysTest, AMoveWithNoStartIsACut) {
    Key(300, kCut, 30);
    // No key comes before this move, so it has nothing to start from and holds 20 from the first
    // frame up to the cut at 300.
    Key(200, kMove, 20);
    EXPECT_EQ(HeightAt(100), 20);
    EXPECT_EQ(HeightAt(250), 20);

    Key(350, kMove, 80);
    // Removes the start of the move to 350. That move must then jump on its own frame, with 20 in
    // force until 349.
    Delete(300);
    EXPECT_EQ(HeightAt(349), 20);
    EXPECT_EQ(HeightAt(350), 80);
}

TEST_F(CameraKeysTest, KeyingAFrameAgainReplacesItsKey) {
    Key(100, kCut, 10);
    // The replay still shows frame 100, so this keys the same frame with the same pose.
    recorder->KeyFrameCamera(kMove);
    EXPECT_EQ(recorder->KeyCount(), 1);
    EXPECT_EQ(HeightAt(150), 10);
}

TEST_F(CameraKeysTest, DeletingTheEndOfAMoveHandsItsStartToTheGameCamera) {
    Key(100, kCut, 200);
    Key(200, kMove, 250);
    Delete(200);
    ShowFrame(150);
    // Gives the game camera time to come down. Both keys were at 200 or higher, so a height below
    // 100 cannot come from them.
    Play("wait 1");
    EXPECT_TRUE(recorder->camLook->IsEnabled());
    EXPECT_LT(Height(), 100);
}

TEST_F(CameraKeysTest, TheLastKeyLetsTheCameraGoOnTracking) {
    ShowFrame(20);
    Play("tap @presetButton\ntap @lookAtButton\nwait 1\ntap @keyButton\ntap @cutButton");
    PlayThrough([](int) {});
    const Vec3 toAthlete = recorder->camFollow->target->Position() - recorder->cam->Position();
    EXPECT_LT(Angle(recorder->cam->Forward(), toAthlete), 6);
}

}  // namespace
}  // namespace game
