/*
 * Base fixture for replay tests: Start sets the slots, starts the arena and fetches its Recorder.
 * The pointer is null before that, so ShowFrame can only follow Start.
 */
#pragma once

#include "game/common/Slots.h"
#include "game/replay/Recorder.h"
#include "support/PlayTest.h"

namespace game {

/// The arena with every group unlocked.
class ReplayTest : public PlayTest {
protected:
    static inline const std::string kTakeOff = R"(
        tap @startButton
        until toRim < 60 within 10
        down 1 0.5,0.5
        wait 0.4
        up 1
    )";

    void Start(int streak) {
        for (int slot = slots::kFirstUnlock; slot <= slots::kLastUnlock; ++slot)
            Play(fmt::format("slot {} {}", slot, slot == slots::kSkeetball ? 0 : 2));
        Play(fmt::format("slot 4 1\nslot 30 {}\nstart 2\nwait 0.5", streak));
        recorder = scene.Find<Recorder>();
    }

    /// Pauses exactly there, which a finger cannot.
    void ShowFrame(int frame) {
        recorder->PauseRecording();
        // With indexFloat 101, frame 40 gives 39.5 / 100 = 0.395, half a frame short of 0.4; the
        // assertion checks that this still lands on 40.
        recorder->Slider((frame - 0.5f) / (recorder->indexFloat - 1));
        driver.RunFrames();
        ASSERT_EQ(recorder->frame, frame);
    }

    Recorder* recorder = nullptr;
};

}  // namespace game
