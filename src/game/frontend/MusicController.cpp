/*
 * Plays one song at a time and moves on when a timed wait runs out. PlaySong starts both the song
 * and the wait, MusicWait ends in NextSong, and NextSong either calls PlaySong again or waits a
 * little longer. Events from HelpScreens and scene loads can start or stop this cycle. Whether
 * music is wanted is read through Settings, so it follows the current scene's preferences.
 */
#include "game/frontend/MusicController.h"

#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"
#include "engine/scene/Scene.h"
#include "game/common/SceneIndices.h"
#include "game/frontend/HelpScreens.h"

namespace game {
namespace {

constexpr int kCrowdNoise = 0, kFirstSong = 1, kLastSong = 12;
/// Waits run on game time, which in play runs this much faster than the music.
constexpr float kPlayTimeScale = 1.2f;
constexpr std::string_view kWait = "MusicWait";

}  // namespace

void MusicController::OnCreate() {
    if (Instance) {
        Owner().DestroyNow();
        return;
    }
    Instance = this;
    Owner().KeepAcrossLoads();
    sounds.CopyFrom(Owner());
}

void MusicController::OnEnable() {
    HelpScreens::StartMusicCall.Attach(this, &MusicController::StartMusic);
    HelpScreens::StopMusicCall.Attach(this, &MusicController::StopMusic);
    Scene::Loaded.Attach(this, &MusicController::LevelLoaded);
    pPrefs = ActiveScene().Find<PlayerPrefScript>();
}

void MusicController::OnDisable() {
    HelpScreens::StartMusicCall.Detach(this, &MusicController::StartMusic);
    HelpScreens::StopMusicCall.Detach(this, &MusicController::StopMusic);
    Scene::Loaded.Detach(this, &MusicController::LevelLoaded);
}

void MusicController::OnFirstFrame() {
    soundNum = RandomInt(kFirstSong, kLastSong + 1);
    silenced_ = !IsMusicOn();
    if (!silenced_) StartIfNeeded();
}

void MusicController::LevelLoaded(int buildIndex) {
    // The earlier scene's preferences may have gone with it, so they are looked up again before
    // IsMusicOn reads them.
    pPrefs = ActiveScene().Find<PlayerPrefScript>();
    // A reset of all progress switches the music on without telling anyone.
    if (silenced_ && IsMusicOn()) StartIfNeeded();
    if (buildIndex == scenes::kArena) CrowdNoise();
}

void MusicController::StartMusic() {
    Settings().AssignSavePref(slots::kMusicOff, 0);
    PlaySong();
}

void MusicController::StopMusic() {
    // Begins after the crowd's noise, which goes on playing.
    for (int song = kFirstSong; song < sounds.Count(); ++song) sounds.Stop(song);
    Settings().AssignSavePref(slots::kMusicOff, 1);
    // Ends the pending wait, so that no NextSong follows the stop.
    StopRoutines(kWait);
    silenced_ = true;
}

bool MusicController::IsMusicOn() {
    return Settings().GetPref(slots::kMusicOff) == 0;
}

void MusicController::StartIfNeeded() {
    if (!sounds.IsPlaying(soundNum)) PlaySong();
}

void MusicController::PlaySong() {
    AudioSource* song = sounds.At(soundNum);
    if (!song) return;
    song->Play();
    silenced_ = false;
    // Replaces an earlier wait, so that a single one leads to NextSong. For a 100 second song the
    // new wait is 120 game seconds, which pass in 100 real ones at a time scale of 1.2.
    StopRoutines(kWait);
    StartRoutine(kWait, MusicWait(kPlayTimeScale * song->ClipLength()));
}

void MusicController::NextSong() {
    if (!IsMusicOn()) return;
    // The wait can run out early when game time ran faster than kPlayTimeScale; the song is then
    // left to finish and looked at again later.
    if (sounds.IsPlaying(soundNum)) {
        StartRoutine(kWait, MusicWaitFive());
        return;
    }
    soundNum = soundNum >= kLastSong ? kFirstSong : soundNum + 1;
    PlaySong();
}

void MusicController::CrowdNoise() {
    if (Settings().GetPref(slots::kCrowdGroup1) != 0)
        sounds.PlayIfIdle(kCrowdNoise);
    else
        sounds.Stop(kCrowdNoise);
}

Routine MusicController::MusicWait(float time) {
    co_await Seconds(time);
    // Must stay the last step, because PlaySong stops the routines named kWait, and this is one of
    // them.
    NextSong();
}

}  // namespace game
