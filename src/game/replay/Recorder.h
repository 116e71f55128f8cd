#pragma once

#include <optional>

#include "engine/scene/Scene.h"
#include "game/common/SoundHolder.h"
#include "game/common/StateMachine.h"
#include "game/replay/CameraKey.h"
#include "game/replay/Recording.h"

namespace game {

class CamModeSwitch;
class CrowdSoundController;
class FloorPlayColl;
class FollowTargetFromHere;
class IKRays;
class SliderMousePos;
class SmoothLookFrame;
class SpeedChangeButton;

enum class RecordingState { playing, paused, recording, stopped };

/// The instant replay. It samples everything that moves during a run (Recorder.cpp), poses the court from
/// those samples (RecorderPlayback.cpp), and keeps the player's camera keys (RecorderKeys.cpp) and plays them
/// (RecorderKeyPlayback.cpp).
class Recorder : public Component,
                 public StateMachine<RecordingState, RecordingState::stopped>,
                 public Recording {
public:
    using RecordingState = game::RecordingState;
    using Ended = Event<>;
    static inline Ended ReachedEnd;

    /// The arguments of `KeyFrameCamera`.
    static constexpr int kCut = 1;
    static constexpr int kMove = 2;
    /// The time scale that a replay opens at.
    static constexpr float kOpeningTimeScale = 1.7f;

    /// True while the court is posed from a recording. Triggers are still entered then, and whatever would
    /// score, unlock or move a body must ask this first.
    static bool Watching() {
        return current_ &&
               (current_->StateIs(RecordingState::playing) || current_->StateIs(RecordingState::paused));
    }

    // What is recorded
    Transform* characterBoneSource = nullptr;
    Transform* ragdollBoneSource = nullptr;
    Object* player = nullptr;  ///< Bones are sampled from the ragdoll once this is inactive.
    std::vector<Transform*> propsArray, ballPropsArray, backBoardArray;  ///< Parents first.
    Object* bB = nullptr;
    Object* brokenBB = nullptr;
    std::vector<ParticleSystem*> explosion;   ///< The effect's object is the parent of the first.
    std::vector<ParticleSystem*> glassBreak;  ///< The effect's object is that of the first.
    Transform* ball = nullptr;
    Transform* ball2 = nullptr;
    Transform* rimPivot = nullptr;
    RigidBody* ballRb = nullptr;
    IKRays* ikRays = nullptr;

    // What playback drives
    SmoothLookFrame* camLook = nullptr;
    Transform* playerCamTarget = nullptr;
    Transform* ragdollTarget = nullptr;
    FloorPlayColl* floorPlayColl = nullptr;
    CrowdSoundController* crowdSoundController = nullptr;
    SliderMousePos* sliderMousePos = nullptr;

    // What the camera keys drive
    Transform* cam = nullptr;
    Camera* sideCam = nullptr;
    Camera* customCam = nullptr;
    FollowTargetFromHere* camFollow = nullptr;
    CamModeSwitch* camModeSwitch = nullptr;
    SpeedChangeButton* speedChangeButton = nullptr;
    Template keyFrameMark;
    Transform* knobPos = nullptr;
    Transform* slider = nullptr;

    REQUIRED_REFERENCES(characterBoneSource, ragdollBoneSource, player, bB, brokenBB, ball, ball2, rimPivot,
                        ballRb, ikRays, camLook, playerCamTarget, ragdollTarget, floorPlayColl,
                        crowdSoundController, sliderMousePos, cam, sideCam, customCam, camFollow,
                        camModeSwitch, speedChangeButton, keyFrameMark, knobPos, slider)

    float recordRate = 60;  ///< Samples per second of game time.
    int maxSamples = 1000;
    bool testBall2Position = false;

    // Recording
    int index = 0;  ///< Samples taken.
    float indexFloat = 0;
    bool replayStarted = false;  ///< By the instant-replay button.
    /// Whoever makes one of these sounds in a run counts it; playback sounds where the count changes.
    int trickSoundInt = 0, bellSoundInt = 0, footSoundInt = 0, rimSoundInt = 0, jumpSoundInt = 0,
        explosionSoundInt = 0, dartBoardSoundInt = 0;
    float time = 0, startTime = 0;    ///< The explosion's clock.
    float time2 = 0, startTime2 = 0;  ///< The glass break's clock.
    std::vector<Transform*> characterBones2, ragdollBones2;
    SoundHolder sounds;

    // Playback
    int frame = 0;  ///< The sample shown.
    float frameTime = 0;
    bool runOnce = true, runOnce2 = true;  ///< The next playing sample that shows the effect starts it.
    int check = 0, check2 = 0;             ///< The sample that the paused effect was simulated to.
    float sliderPercent = 0;

    // Camera keys
    std::vector<CameraKeyRow> camBool;
    std::vector<Vec3> camPos;
    std::vector<Quat> camRot;
    /// In the order the keys were made. A deleted key is -1 in the check list, and its mark is inactive.
    std::vector<int> camKeyedFrames, camKeyedFramesCheck;
    std::vector<Object*> camKeyMarks;
    /// The bracket: the keys at or before `frame` and after it. Without such a key `previousKey` is 0 and the
    /// others are `maxSamples`.
    int firstKey = 0, previousKey = 0, nextKey = 0;
    bool useMoveTowards = false;
    int frameStart = 0, frameEnd = 0;
    float percent = 0;
    Vec3 startMove, endMove;
    Quat startRot, endRot;
    float customCamZoomStart = 0, customCamZoomEnd = 0;

    void StartRecording();
    void StopRecording();
    /// Empties the recording and removes every camera key.
    void ClearRecording();
    /// Freezes the bodies of all that playback poses.
    void RemovePropRbs();
    /// Asks for one sample at the end of this frame.
    void Add();
    void ElapsedTime();
    void ElapsedTime2();

    /// One step of playback.
    void PlayRecording();
    void PauseRecording();
    void RewindToStart();
    /// Goes to a share (0..1) of the recording; the next paused step shows it.
    void Slider(float share);
    /// Where playback ends.
    int LastFrame() const;
    /// How far into the recording a sample lies (0..1).
    float ShareOf(float sample) const { return InverseLerp(0, indexFloat, sample); }

    void KeyFrameCamera(int cutOrMove);
    void DeleteKeyFrame(int dFrame, int listRef);
    bool HasKeyAt(int keyFrame) const;
    /// Keys that have not been deleted.
    int KeyCount() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void AllocateRecording();
    Routine TakeDueSamples();
    void TakeSample();
    void CancelSampling();
    Routine RunClock(float* clock, float* start, float limit);
    Routine ReleaseMemory();

    int FirstFrame() const;
    void GoTo(float position);
    void EnterReplay(RecordingState state);
    void GetHistory(int sample);
    void GetHistoryFromStart(int sample);
    void PoseCourt(int sample);
    void PoseEffect(Object& effect, const std::vector<ParticleSystem*>& systems, int sample, float age,
                    bool& mayStart, int& simulatedSample);
    void ReplaySounds(int sample);
    void UpdateSlider();

    std::optional<int> KeyBefore(int keyFrame) const;
    std::optional<int> KeyAfter(int keyFrame) const;
    void StoreCamera(CameraKeyRow& row);
    void Link(int from, int to);
    bool IsMoveKey(int keyFrame) const { return keyFrame > 0 && camBool[keyFrame - 1].beforeMoveKey; }
    /// Writes the hold row of the key at `currentFrame`.
    void SetPreviousKey(int currentFrame, int previousFrame);
    void AddKeyMark(int currentFrame);
    void RemoveKey(int keyFrame);
    void ClearKeys();

    void AddedCamKeys();
    bool LeftKeyBracket() const { return frame < previousKey || frame >= nextKey; }
    void CheckCamKeys();
    void GetCamInfo(int keyFrame);
    void ApplyGameCamera();
    void ApplyMoveStart(const CameraKeyRow& row);
    void ApplyCut(const CameraKeyRow& row);
    void ApplyViewAndSpeed(const CameraKeyRow& row);
    void PrepareMove(const CameraKeyRow& from, const CameraKeyRow& to);
    void CamMoveTowards();

    static inline const Recorder* current_ = nullptr;
    int samplesDue_ = 0;
};

}  // namespace game
