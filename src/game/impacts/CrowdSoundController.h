/*
 * Names the crowd's sounds by their index in the holder, for callers and event handlers alike. The
 * named reactions play one fixed sound and the random ones draw from a range, both ends included,
 * so the holder's order must match these numbers.
 */
#pragma once

#include "game/common/Common.h"
#include "game/common/SoundHolder.h"

namespace game {

class PlayerPrefScript;

/// The crowd's reactions. They are silent until the first crowd has been unlocked, and never cut themselves
/// off.
class CrowdSoundController : public Component {
public:
    PlayerPrefScript* pPrefs = nullptr;
    REQUIRED_REFERENCES(pPrefs)

    bool hasCrowd = false;
    SoundHolder sounds;
    int soundNum = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;

    void RandomCheerOrOh() { ReactAtRandom(1, 9); }
    // Indices 1 to 6, which leaves out Cheer7; the draw above reaches it, as 1 to 9 covers the
    // seven cheers and the first two ohhs.
    void RandomCheer() { ReactAtRandom(1, 6); }
    void RandomOh() { ReactAtRandom(8, 9); }
    void RandomSwell() { ReactAtRandom(8, 11); }

    void PlayAmbientCrowd() { React(0); }
    void Cheer1() { React(1); }
    void Cheer2() { React(2); }
    void Cheer3() { React(3); }
    void Cheer4() { React(4); }
    void Cheer5() { React(5); }
    void Cheer6() { React(6); }
    void Cheer7() { React(7); }
    void Ohh1() { React(8); }
    void Ohh2() { React(9); }
    void Ohh3() { React(10); }
    void Swell1() { React(11); }
    void Swell2() { React(12); }
    void Loudest() { React(13); }

private:
    void React(int sound);
    void ReactAtRandom(int first, int last);
};

}  // namespace game
