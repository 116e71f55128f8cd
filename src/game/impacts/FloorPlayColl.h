#pragma once

#include "game/common/Common.h"
#include "game/common/SoundHolder.h"

namespace game {

class Recorder;

/// The floor's sounds: footsteps, the ragdoll's hits and the bounces of loose balls. It counts the first two
/// for the replay.
class FloorPlayColl : public Component {
public:
    Recorder* recorder = nullptr;  ///< Found in the first frame.
    SoundHolder sounds;
    int soundCount = 0;  ///< Ragdoll hits so far.
    int soundNum = 0, soundNum1 = 0, soundNum2 = 0;

    void OnFirstFrame() override;
    void OnPhysicsStep() override { ++steps_; }
    void OnCollisionEnter(Collider& other) override;
    void OnTriggerEnter(Collider& other) override;

    void PlayHitSound();
    void PlayBounceSound();
    void PlayFootStepSound();
    void PlayReplaySound();

private:
    long steps_ = 0;
};

}  // namespace game
