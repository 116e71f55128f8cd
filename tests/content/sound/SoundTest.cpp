#include "content/sound/Music.h"
#include "content/sound/SoundBank.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "game/frontend/HelpScreens.h"
#include "game/frontend/MusicController.h"
#include "support/GameTest.h"

namespace content {
namespace {

class SoundTest : public GameTest {
protected:
    std::vector<AudioSource*> SourcesOf(SoundSet set) {
        Object& object = scene.Create("Sounds");
        AddSounds(object, set);
        return object.GetAll<AudioSource>();
    }

    /// The mean level in decibels of `seconds` of a source in the mix.
    float LevelOf(AudioSource& source, float seconds) {
        energy_ = 0;
        app.mixer.Mixed.Attach(this, &SoundTest::Hear);
        source.Play();
        RunSeconds(seconds);
        source.Stop();
        RunFrames(2);
        return 10 * std::log10(energy_ / (seconds * Mixer::kSampleRate * Mixer::kChannels));
    }

private:
    void Hear(std::span<const float> samples) {
        for (const float sample : samples) energy_ += sample * sample;
    }

    double energy_ = 0;
};

TEST_F(SoundTest, EverySourceOfEverySetIsHeard) {
    for (int set = 0; set <= static_cast<int>(SoundSet::dartboard); ++set) {
        const std::vector<AudioSource*> sources = SourcesOf(static_cast<SoundSet>(set));
        EXPECT_FALSE(sources.empty()) << set;
        for (AudioSource* source : sources)
            EXPECT_GT(LevelOf(*source, std::min(source->ClipLength(), 2.0f)), -45) << source->clip->Path();
    }
    EXPECT_EQ(Errors(), 0);
}

TEST_F(SoundTest, SetsHaveTheIndicesThatTheRulesPlay) {
    using enum SoundSet;
    const std::pair<SoundSet, std::size_t> needs[] = {
        {jump, 2},   {ball, 2},  {ragdoll, 5},   {floor, 16}, {crowd, 14}, {recorder, 8},
        {music, 13}, {score, 4}, {spawnMenu, 2}, {bell, 2},   {cannon, 2}, {dartboard, 2}};
    for (const auto& [set, count] : needs) EXPECT_GE(SourcesOf(set).size(), count) << static_cast<int>(set);
}

TEST_F(SoundTest, SongsLastAMinuteAndAreEquallyLoud) {
    const std::vector<AudioSource*> sources = SourcesOf(SoundSet::music);
    std::vector<float> levels;
    for (AudioSource* song : std::span(sources).subspan(1)) {
        EXPECT_GE(song->ClipLength(), 60) << song->clip->Path();
        levels.push_back(LevelOf(*song, song->ClipLength()));
    }
    EXPECT_LT(std::ranges::max(levels) - std::ranges::min(levels), 3);
}

class MusicTest : public GameTest {
protected:
    void LoadCourt() {
        Load(
            [](Scene& court) {
                court.Create("Preferences").Add<PlayerPrefScript>();
                BuildMusic(court);
            },
            2);
        RunFrames();
    }
    MusicController& Music() { return *MusicController::Instance; }
    std::vector<int> Playing() {
        std::vector<int> playing;
        for (int i = 0; i < Music().sounds.Count(); ++i) {
            if (Music().sounds.IsPlaying(i)) playing.push_back(i);
        }
        return playing;
    }
    float SongLength() { return Music().sounds.At(Music().soundNum)->ClipLength(); }

    PlayerPrefScript prefs;
};

TEST_F(MusicTest, PlaysOnThroughLoadsAndGoesRoundThePlaylist) {
    SetTimeScale(1.2f);
    LoadCourt();
    int song = Music().soundNum;
    RunSeconds(30);
    LoadCourt();
    EXPECT_EQ(
        std::ranges::count_if(scene.Objects(),
                              [](auto& object) { return object->name == "Music" && !object->IsDestroyed(); }),
        1);
    scene.LoadNow(0);  // It has no preferences.

    RunSeconds(SongLength() - 31);
    for (int i = 0; i < 12; ++i) {
        ASSERT_EQ(Playing(), std::vector{song});
        RunSeconds(2);
        song = song % 12 + 1;
        ASSERT_EQ(Playing(), std::vector{song}) << "a gap between songs";
        RunSeconds(SongLength() - 2);
    }
}

TEST_F(MusicTest, AFastReplayDoesNotCutASongShort) {
    SetTimeScale(4);
    LoadCourt();
    const int song = Music().soundNum;
    RunSeconds(SongLength() - 1);
    EXPECT_EQ(Playing(), std::vector{song});
    RunSeconds(4);
    EXPECT_EQ(Playing(), std::vector{song % 12 + 1});
}

TEST_F(MusicTest, ObeysItsSwitchAndLeavesTheCrowdAlone) {
    prefs.AssignSavePref(slots::kMusicOff, 1);
    LoadCourt();
    EXPECT_TRUE(Playing().empty());
    prefs.AssignSavePref(slots::kCrowdGroup1, 1);
    LoadCourt();

    HelpScreens::StartMusicCall.Raise();
    EXPECT_EQ(Playing(), (std::vector{0, Music().soundNum}));
    EXPECT_EQ(prefs.GetPref(slots::kMusicOff), 0);
    HelpScreens::StopMusicCall.Raise();
    RunSeconds(120);
    EXPECT_EQ(Playing(), std::vector{0});
    EXPECT_EQ(prefs.GetPref(slots::kMusicOff), 1);

    prefs.ResetAllSlots();
    LoadCourt();
    EXPECT_EQ(Playing(), std::vector{Music().soundNum});
}

}  // namespace
}  // namespace content
