#pragma once

#include "game/common/SoundHolder.h"

namespace game {

class Recorder;

/// A trigger that sounds when something posed by the replay passes through it, once per replay frame.
class ReplaySoundTrigger : public Component {
public:
    Recorder* recorder = nullptr;
    REQUIRED_REFERENCES(recorder)

    SoundHolder sounds;
    int frame = 0;  ///< The replay frame it last sounded at. A live run stays at frame 0, and so is silent.
    int soundNum = 0;

    void OnFirstFrame() override { sounds.CopyFrom(Owner()); }
    void OnAfterFrame() override;

protected:
    /// False when this frame has had its sound.
    bool SoundOncePerFrame();
};

/// Sounds for the ragdoll.
class ImpactSoundsReplay : public ReplaySoundTrigger {
public:
    using CrowdNoise = Event<>;
    static inline CrowdNoise CrowdCheer;
    static constexpr int kCheeringId = 1;

    int id = 0;

    void OnTriggerEnter(Collider& other) override;
};

/// Sounds for the ball.
class NetSoundForReplay : public ReplaySoundTrigger {
public:
    void OnTriggerEnter(Collider& other) override;
};

/// On the explosion effect: tells the recorder that it has begun.
class OnEnableEvent : public Component {
public:
    using TurnedOn = Event<>;
    static inline TurnedOn Started;

    void OnEnable() override { Started.Raise(); }
};

/// The same on the glass-break effect.
class OnEnableParticle : public Component {
public:
    using TurnedOn2 = Event<>;
    static inline TurnedOn2 Started2;

    void OnEnable() override { Started2.Raise(); }
};

}  // namespace game
