#pragma once

#include "game/common/Common.h"
#include "game/common/SoundHolder.h"
#include "game/impacts/PlayerPrefScript.h"

namespace game {

/// Plays the twelve songs in turn, and the crowd's noise once there is a crowd. The first one made lives on
/// through every scene load; any later one destroys its own object.
class MusicController : public Component {
public:
    static inline Ref<MusicController> Instance;

    Ref<PlayerPrefScript> pPrefs;  ///< The current scene's, if it has one.
    SoundHolder sounds;            ///< 0 the crowd's noise, then the songs.
    int soundNum = 1;              ///< The current song.
    float WaitForFive = 10;        ///< Seconds between looks at a song that is still playing.

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;

    void StartMusic();
    void StopMusic();
    void LevelLoaded(int buildIndex);

private:
    PlayerPrefScript& Settings() { return pPrefs ? *pPrefs : standIn_; }
    bool IsMusicOn();
    void StartIfNeeded();
    void PlaySong();
    void NextSong();
    void CrowdNoise();
    Routine MusicWait(float time);
    Routine MusicWaitFive() { return MusicWait(WaitForFive); }

    PlayerPrefScript standIn_;  ///< For a scene that has none.
    bool silenced_ = false;     ///< No song plays and none is waited for.
};

}  // namespace game
