/*
 * Samples the moving court into preallocated rows during a run and steps the recorder's state each
 * frame. StartRecording schedules Add, which only counts a sample as due; TakeDueSamples then
 * writes the due samples at the end of the frame, each into row `index`. When the rows are full,
 * OnFrame stops the recording. OnFirstFrame has to gather the bones and allocate the rows before
 * the sampling routine starts, and OnDisable cancels sampling before it drops them.
 */
#include "game/replay/Recorder.h"

#include "game/common/Bodies.h"
#include "game/common/Objects.h"
#include "game/player/IKRays.h"
#include "game/replay/ReplayTriggers.h"
#include "game/replay/SmoothLookFrame.h"

namespace game {
namespace {

// How long each effect's clock counts, in seconds.
constexpr float kExplosionSeconds = 1;
constexpr float kGlassBreakSeconds = 2;

using RotationOf = Quat (Transform::*)() const;

// Builds one row from the present pose of each node and fills the track with it, so the number of
// nodes sets the width of a row.
void Allocate(Track<Vec3>& positions, Track<Quat>& rotations, int samples,
              const std::vector<Transform*>& nodes, RotationOf rotationOf) {
    std::vector<Vec3> positionRow;
    std::vector<Quat> rotationRow;
    for (const Transform* node : nodes) {
        positionRow.push_back(node->Position());
        rotationRow.push_back((node->*rotationOf)());
    }
    positions.Fill(samples, positionRow);
    rotations.Fill(samples, rotationRow);
}

void Sample(std::span<Vec3> positions, std::span<Quat> rotations, const std::vector<Transform*>& nodes,
            RotationOf rotationOf) {
    // The row width comes from the character's bones, but the ragdoll's may be sampled into it.
    // With a row of 50 and 48 nodes, the last two entries keep the values they had.
    for (std::size_t i = 0; i < std::min(positions.size(), nodes.size()); ++i) {
        positions[i] = nodes[i]->Position();
        rotations[i] = (nodes[i]->*rotationOf)();
    }
}

}  // namespace

void Recorder::OnEnable() {
    current_ = this;
    OnEnableEvent::Started.Attach(this, &Recorder::ElapsedTime);
    OnEnableParticle::Started2.Attach(this, &Recorder::ElapsedTime2);
}

void Recorder::OnDisable() {
    // Another recorder may have become the current one in the meantime, and its entry must stay.
    if (current_ == this) current_ = nullptr;
    OnEnableEvent::Started.Detach(this, &Recorder::ElapsedTime);
    OnEnableParticle::Started2.Detach(this, &Recorder::ElapsedTime2);
    // Due samples are dropped before the arrays are emptied, or the next one would be written into
    // empty arrays.
    CancelSampling();
    ragdollBones2 = {};
    // The cast limits the assignment to the Recording base; the component's other members are
    // untouched.
    static_cast<Recording&>(*this) = {};
    camBool = {};
}

void Recorder::OnFirstFrame() {
    sounds.CopyFrom(Owner());
    characterBones2 = CharacterBones(*characterBoneSource);
    ragdollBones2 = CharacterBones(*ragdollBoneSource);
    AllocateRecording();
    ikRays->InitiateBallRightHand();
    StartRoutine(TakeDueSamples());
    StartRoutine(ReleaseMemory());
}

void Recorder::OnFrame() {
    switch (currentState) {
        case RecordingState::playing:
            PlayRecording();
            // This runs after the playback step, so the bracket is tested against the frame that
            // step arrived at, and a move applied below uses the key in force.
            if (LeftKeyBracket()) CheckCamKeys();
            if (useMoveTowards) CamMoveTowards();
            break;
        case RecordingState::paused:
            PauseRecording();
            if (useMoveTowards) CamMoveTowards();
            break;
        case RecordingState::recording:
            // With the defaults, 1000 samples at 60 a second, this is reached after about 16.7
            // seconds of game time.
            if (index >= maxSamples) StopRecording();
            break;
        case RecordingState::stopped: break;
    }
}

void Recorder::AllocateRecording() {
    Allocate(playerPos, playerRot, maxSamples, characterBones2, &Transform::LocalRotation);
    Allocate(propsPos, propsRot, maxSamples, propsArray, &Transform::Rotation);
    Allocate(ballPropsPos, ballPropsRot, maxSamples, ballPropsArray, &Transform::Rotation);
    Allocate(backBoardPos, backBoardRot, maxSamples, backBoardArray, &Transform::LocalRotation);
    ballPos.assign(maxSamples, ball->Position());
    ballRot.assign(maxSamples, ball->Rotation());
    ball2Pos.assign(maxSamples, ball2->Position());
    ball2Rot.assign(maxSamples, ball2->LocalRotation());
    rimPivotRot.assign(maxSamples, rimPivot->LocalRotation());
    particleTime.assign(maxSamples, time);
    particleTime2.assign(maxSamples, time2);
    for (std::vector<int>* counts :
         {&backBoardActive, &trickSoundArray, &bellSoundArray, &footSoundArray, &rimSoundArray,
          &jumpSoundArray, &explosionSoundArray, &dartBoardSoundArray}) {
        counts->assign(maxSamples, 0);
    }
    ClearKeys();
}

Routine Recorder::ReleaseMemory() {
    co_await Seconds(1);
    ReleaseUnusedMemory();
}

void Recorder::StartRecording() {
    if (!StateIs(RecordingState::recording)) {
        SetCurrentState(RecordingState::recording);
        ClearKeys();
    }
    // The interval is in seconds: a rate of 60 gives 1 / 60, about 0.0167.
    Repeat("Add", 0, 1 / recordRate, [this] { Add(); });
}

void Recorder::StopRecording() {
    SetCurrentState(RecordingState::stopped);
    CancelSampling();
    Freeze(*ballRb);
    camLook->frameTarget = playerCamTarget;
}

void Recorder::ClearRecording() {
    CancelSampling();
    SetCurrentState(RecordingState::stopped);
    frameTime = indexFloat = 0;
    frame = index = 0;
    // Allocating again overwrites the old samples with the present pose and, through ClearKeys,
    // removes the camera keys.
    AllocateRecording();
}

void Recorder::RemovePropRbs() {
    for (const std::vector<Transform*>* nodes : {&propsArray, &ballPropsArray, &backBoardArray}) {
        for (const Transform* node : *nodes) {
            // Nodes without a body of their own are passed over.
            if (RigidBody* body = node->Get<RigidBody>()) Freeze(*body);
        }
    }
}

void Recorder::Add() {
    ++samplesDue_;
}

void Recorder::CancelSampling() {
    StopRoutines("Add");
    samplesDue_ = 0;
}

// One routine takes every sample, since starting a routine for each would allocate.
Routine Recorder::TakeDueSamples() {
    while (true) {
        // Waiting for the end of the frame lets its movement finish, so a sample does not mix old
        // and new poses.
        co_await EndOfFrame();
        // If two samples are due in one slow frame, both are taken with the same pose. The number
        // of rows then still matches the game time passed.
        for (; samplesDue_ > 0; --samplesDue_) {
            // Samples beyond the last row are dropped but still counted down, so the loop ends and
            // nothing is written out of range.
            if (index < maxSamples) TakeSample();
        }
    }
}

// All arrays are written at the same row, and `index` moves on only at the end, so it equals the
// number of complete samples.
void Recorder::TakeSample() {
    const int s = index;
    particleTime[s] = time;
    particleTime2[s] = time2;
    trickSoundArray[s] = trickSoundInt;
    bellSoundArray[s] = bellSoundInt;
    footSoundArray[s] = footSoundInt;
    rimSoundArray[s] = rimSoundInt;
    jumpSoundArray[s] = jumpSoundInt;
    explosionSoundArray[s] = explosionSoundInt;
    dartBoardSoundArray[s] = dartBoardSoundInt;

    ballPos[s] = ball->Position();
    ballRot[s] = ball->Rotation();
    ball2Pos[s] = ball2->Position();
    ball2Rot[s] = ball2->LocalRotation();
    rimPivotRot[s] = rimPivot->LocalRotation();

    // Both skeletons share one track, so their bone lists must have the same order.
    Sample(playerPos[s], playerRot[s], player->IsActiveSelf() ? characterBones2 : ragdollBones2,
           &Transform::LocalRotation);
    Sample(propsPos[s], propsRot[s], propsArray, &Transform::Rotation);
    Sample(ballPropsPos[s], ballPropsRot[s], ballPropsArray, &Transform::Rotation);
    Sample(backBoardPos[s], backBoardRot[s], backBoardArray, &Transform::LocalRotation);
    // The stored value is inverted: 1 means that bB was inactive.
    backBoardActive[s] = bB->IsActiveSelf() ? 0 : 1;

    indexFloat = static_cast<float>(++index);
}

void Recorder::ElapsedTime() {
    // A restart replaces the running clock; otherwise two routines would write the same value.
    StopRoutines("ElapsedTime");
    StartRoutine("ElapsedTime", RunClock(&time, &startTime, kExplosionSeconds));
}

void Recorder::ElapsedTime2() {
    StopRoutines("ElapsedTime2");
    StartRoutine("ElapsedTime2", RunClock(&time2, &startTime2, kGlassBreakSeconds));
}

Routine Recorder::RunClock(float* clock, float* start, float limit) {
    *start = GameTime();
    // The clock is written before each wait and tested after it. With a limit of 1, a value of
    // 1.01 can therefore stand for one frame before the clock returns to 0.
    do {
        *clock = GameTime() - *start;
        co_await NextFrame();
    } while (*clock < limit);
    *clock = 0;
}

}  // namespace game
