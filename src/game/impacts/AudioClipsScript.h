/*
 * Plays a random one or the first of its owner's sounds when called. The sounds are copied in the
 * first frame, so callers must wait until then.
 */
#pragma once

#include "game/common/Common.h"
#include "game/common/SoundHolder.h"

namespace game {

/// Plays its object's sounds for others.
class AudioClipsScript : public Component {
public:
    SoundHolder sounds;
    int soundNum = 0;

    void OnFirstFrame() override { sounds.CopyFrom(Owner()); }

    void PlayRandomSound() {
        soundNum = sounds.RandomIndex();
        sounds.Play(soundNum);
    }
    void PlaySound0() { sounds.Play(0); }
};

}  // namespace game
