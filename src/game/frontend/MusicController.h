#pragma once

#include "game/common/Common.h"
#include "game/common/SoundHolder.h"

namespace game {

class PlayerPrefScript;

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
    bool IsMusicOn() const;
    void StartIfNeeded();
    void PlaySong();
    void NextSong();
    void CrowdNoise();
    Routine MusicWait(float time);
    Routine MusicWaitFive() { return MusicWait(WaitForFive); }
};

}  // namespace game
