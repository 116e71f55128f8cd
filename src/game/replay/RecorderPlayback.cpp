/*
 * Plays a recorded run back by posing the court from one stored sample at a time. Play, rewind and
 * the timeline choose that sample through GoTo, and GetHistory then poses the objects, replays the
 * sounds and reports the position to the timeline. `frameTime` is the fractional position that
 * play advances, and `frame` is the whole sample taken from it. Slider changes these two without
 * posing anything, so the picture catches up when GetHistory next runs.
 */
#include "engine/math/Random.h"
#include "engine/render/ParticleSystem.h"
#include "game/impacts/CrowdSoundController.h"
#include "game/impacts/FloorPlayColl.h"
#include "game/replay/Recorder.h"
#include "game/replay/ReplaySlider.h"
#include "game/replay/SmoothLookFrame.h"

namespace game {
namespace {

constexpr int kUnshownSamples = 5;  ///< At the end of the recording.
constexpr float kOldestSimulatedEffect = 2;

// The recorder's audio sources.
constexpr int kWhooshSound = 0;
constexpr int kExplosionSound = 2;
constexpr int kRimSound = 4;
constexpr int kFirstDartSound = 5;
constexpr int kLastDartSound = 6;
constexpr int kBellSound = 7;

using SetRotation = void (Transform::*)(Quat);

// The loop's bound comes from `nodes` and `positions`, so `rotations` needs at least as many
// entries as are posed. `setRotation` lets one loop write either local or world rotations.
void Pose(const std::vector<Transform*>& nodes, std::span<const Vec3> positions,
          std::span<const Quat> rotations, SetRotation setRotation) {
    for (std::size_t i = 0; i < std::min(nodes.size(), positions.size()); ++i) {
        nodes[i]->SetPosition(positions[i]);
        (nodes[i]->*setRotation)(rotations[i]);
    }
}

/// Gives the live counter the stored value, and returns by how much that changed it.
int CatchUp(int& live, int stored) {
    // The exchange stores the new count and yields the old one: live 2 and stored 3 give 1, while
    // scrubbing back from 3 to 2 gives -1.
    return stored - std::exchange(live, stored);
}

}  // namespace

// A recording too short to leave anything out is held on its second sample, or on its only one.
int Recorder::FirstFrame() const {
    return std::clamp(index - 1, 0, 1);
}

int Recorder::LastFrame() const {
    // With `index` 20 the last frame is 15. With 3 the subtraction gives -2 and FirstFrame's 1
    // wins, so the bounds of the clamp in GoTo cannot cross.
    return std::max(index - kUnshownSamples, FirstFrame());
}

void Recorder::GoTo(float position) {
    frameTime = position;
    frame = std::clamp(static_cast<int>(position), FirstFrame(), LastFrame());
}

void Recorder::EnterReplay(RecordingState state) {
    if (!StateIs(state)) SetCurrentState(state);
    CancelSampling();
    if (characterBoneSource->IsActiveSelf()) {
        characterBoneSource->SetActive(false);
        ragdollBoneSource->SetActive(true);
    }
    camLook->frameTarget = ragdollTarget;
}

void Recorder::PlayRecording() {
    EnterReplay(RecordingState::playing);
    GoTo(MoveTowards(frameTime, indexFloat, FrameTime() * recordRate));
    GetHistory(frame);
    // Pausing poses this sample a second time. Its sound counters already match, so nothing sounds
    // twice, but effects now go through the paused branch of PoseEffect.
    if (frame >= LastFrame()) {
        ReachedEnd.Raise();
        PauseRecording();
    }
}

void Recorder::PauseRecording() {
    EnterReplay(RecordingState::paused);
    GetHistory(frame);
}

void Recorder::RewindToStart() {
    EnterReplay(RecordingState::paused);
    // GetHistoryFromStart leaves the sounds out, so the next GetHistory compares its stored counts
    // with these zeros.
    trickSoundInt = bellSoundInt = footSoundInt = rimSoundInt = 0;
    jumpSoundInt = explosionSoundInt = dartBoardSoundInt = 0;
    GoTo(1);
    GetHistoryFromStart(frame);
}

void Recorder::Slider(float share) {
    // Share 0 gives position 1, and with `indexFloat` 21 a share of 0.5 gives 11.
    GoTo(Lerp(1, indexFloat, share));
    if (LeftKeyBracket()) CheckCamKeys();
}

void Recorder::GetHistory(int sample) {
    PoseCourt(sample);
    ReplaySounds(sample);
    GetCamInfo(sample);
    UpdateSlider();
}

void Recorder::GetHistoryFromStart(int sample) {
    PoseCourt(sample);
    CheckCamKeys();
    UpdateSlider();
}

void Recorder::PoseCourt(int s) {
    Pose(ragdollBones2, playerPos[s], playerRot[s], &Transform::SetLocalRotation);
    Pose(propsArray, propsPos[s], propsRot[s], &Transform::SetRotation);
    Pose(ballPropsArray, ballPropsPos[s], ballPropsRot[s], &Transform::SetRotation);

    const bool broken = backBoardActive[s] != 0;
    brokenBB->SetActive(broken);
    bB->SetActive(!broken);
    Pose(backBoardArray, backBoardPos[s], backBoardRot[s], &Transform::SetLocalRotation);

    if (!explosion.empty())
        PoseEffect(*explosion[0]->Owner().Parent(), explosion, s, particleTime[s], runOnce, check);
    if (!glassBreak.empty())
        PoseEffect(glassBreak[0]->Owner(), glassBreak, s, particleTime2[s], runOnce2, check2);

    ball->SetPose(ballPos[s], ballRot[s]);
    if (testBall2Position) {
        ball2->SetLocalRotation(ball2Rot[s]);
        ball2->SetPosition(ball2Pos[s]);
    }
    rimPivot->SetLocalRotation(rimPivotRot[s]);
}

// `mayStart` says that the next call while playing should start the effect. `simulatedSample` is
// the sample last shown frozen, with 0 for none, which spares repeated pauses on one sample the
// simulation.
void Recorder::PoseEffect(Object& effect, const std::vector<ParticleSystem*>& systems, int sample, float age,
                          bool& mayStart, int& simulatedSample) {
    if (age == 0) {
        effect.SetActive(false);
        mayStart = true;
        simulatedSample = 0;
    } else if (StateIs(RecordingState::playing)) {
        // The first playing call with a nonzero age starts the effect and clears the flag; later
        // ones leave it to run by itself.
        if (!std::exchange(mayStart, false)) return;
        simulatedSample = 0;
        // Turning it off first makes an effect that is already showing, perhaps frozen by a pause,
        // start again.
        effect.SetActive(false);
        effect.SetActive(true);
    } else if (sample != simulatedSample && age < kOldestSimulatedEffect) {
        simulatedSample = sample;
        effect.SetActive(true);
        for (ParticleSystem* system : systems) {
            system->Clear();
            system->Simulate(age);
            system->Pause();
        }
        // The systems are now paused, so play has to restart them.
        mayStart = true;
    }
}

void Recorder::ReplaySounds(int s) {
    if (CatchUp(trickSoundInt, trickSoundArray[s]) != 0) sounds.Play(kWhooshSound);
    if (CatchUp(bellSoundInt, bellSoundArray[s]) != 0) {
        sounds.Play(kBellSound);
        crowdSoundController->Cheer1();
    }
    if (CatchUp(footSoundInt, footSoundArray[s]) != 0) floorPlayColl->PlayReplaySound();
    if (CatchUp(rimSoundInt, rimSoundArray[s]) != 0) sounds.Play(kRimSound);
    if (CatchUp(jumpSoundInt, jumpSoundArray[s]) != 0) sounds.Play(kWhooshSound);
    // Unlike the other counters, this one must have risen, so scrubbing back over the explosion is
    // silent. A jump over several counts still plays one sound.
    if (CatchUp(explosionSoundInt, explosionSoundArray[s]) > 0) sounds.Play(kExplosionSound);
    if (CatchUp(dartBoardSoundInt, dartBoardSoundArray[s]) != 0) {
        sounds.Play(RandomInt(kFirstDartSound, kLastDartSound + 1));
        crowdSoundController->Cheer1();
    }
}

void Recorder::UpdateSlider() {
    sliderPercent = ShareOf(frame);
    sliderMousePos->SliderUpdatePosFromRecorder(sliderPercent);
}

}  // namespace game
