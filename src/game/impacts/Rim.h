#pragma once

#include "game/common/Common.h"
#include "game/common/SoundHolder.h"

namespace game {

class RagdollScript;

/// Creaks when the rim leaves its rest and again when it is back.
class RimSoundCheck : public Component {
public:
    RagdollScript* ragdoll = nullptr;
    Transform* pivot = nullptr;
    Quat startPivot;

    void OnFirstFrame() override;
    void OnFrame() override;

    REQUIRED_REFERENCES(ragdoll, pivot)
};

/// Clangs when its object hits the rim.
class RimSoundColl : public Component {
public:
    SoundHolder sounds;
    int soundNum = 0;

    void PlayRandomSound();

    void OnFirstFrame() override;
    void OnCollisionEnter(Collider& other) override;
};

/// Keeps `rim` turned toward the player, about the vertical only.
class RotateRimObj : public Component {
public:
    Transform* player = nullptr;
    Transform* rim = nullptr;
    Vec3 target;
    Quat startRot, rimRot;

    void OnFirstFrame() override;
    void OnFrame() override;

    REQUIRED_REFERENCES(player, rim)
};

}  // namespace game
