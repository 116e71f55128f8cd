#pragma once

#include <array>

#include "game/common/Common.h"
#include "game/common/SoundHolder.h"

namespace game {

class CrowdSoundController;
class Recorder;
class Score;

/// The dartboard, centred on its object: it holds the ragdoll fast and scores the ring that was hit first.
class DartBoardStick : public Component {
public:
    CrowdSoundController* crowdSoundController = nullptr;
    Recorder* recorder = nullptr;
    Score* score = nullptr;
    REQUIRED_REFERENCES(crowdSoundController, recorder, score)

    std::array<Ref<FixedJoint>, 10> m_FixedJoint;
    int count = 0;
    float distFromCenter = 0;
    bool runOnce = true;
    SoundHolder sounds;
    int soundNum = 0;

    void OnFirstFrame() override { sounds.CopyFrom(Owner()); }
    void OnCollisionEnter(Collider& other) override;

    void DartBoardScore(Vec3 place);
    void PlayStickSound();
};

}  // namespace game
