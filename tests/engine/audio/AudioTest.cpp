#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <numbers>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

constexpr int kRate = Mixer::kSampleRate;
constexpr float kToneHz = 100, kToneLevel = 0.5f;
/// The most that the tone changes from one sample to the next; a click is far more.
constexpr float kToneSlope = kToneLevel * 2 * kPi * kToneHz / kRate;

/// A stereo WAV of a low tone, half a second long unless told, that ends where it began.
std::string WriteTone(int halfSeconds = 1, const std::string& name = "tone") {
    std::vector<std::int16_t> samples;
    for (int i = 0; i < kRate / 2 * halfSeconds; ++i)
        samples.insert(
            samples.end(), 2,
            std::lround(32767 * kToneLevel * std::sin(2 * std::numbers::pi * kToneHz * i / kRate)));
    const std::uint32_t bytes = samples.size() * 2;
    const std::string path = testing::TempDir() + name + std::to_string(getpid()) + ".wav";
    std::ofstream file(path, std::ios::binary);
    const auto chunk = [&](const char* tag, std::initializer_list<std::uint32_t> words) {
        file << tag;
        file.write(reinterpret_cast<const char*>(words.begin()), words.size() * 4);
    };
    chunk("RIFF", {36 + bytes});
    chunk("WAVEfmt ", {16, 1 | 2 << 16, kRate, kRate * 4, 4 | 16 << 16});
    chunk("data", {bytes});
    file.write(reinterpret_cast<const char*>(samples.data()), bytes);
    return path;
}

class AudioTest : public EngineTest {
protected:
    ~AudioTest() override {
        scene.Close();
        std::filesystem::remove(tone.Path());
    }

    AudioSource& NewSource() { return scene.Create("Source").Add<AudioSource>(tone); }
    void Listen() { app.mixer.Mixed.Attach(this, &AudioTest::Hear); }
    void Hear(std::span<const float> samples) {
        for (std::size_t i = 0; i < samples.size(); i += 2) left.push_back(samples[i]);
    }
    float PeakOfFrames(int first, int last) const {
        float peak = 0;
        for (int i = first * Mixer::kSamplesPerFrame; i < last * Mixer::kSamplesPerFrame; ++i)
            peak = std::max(peak, std::abs(left.at(i)));
        return peak;
    }
    float SteepestStep() const {
        float steepest = 0;
        for (std::size_t i = 1; i < left.size(); ++i)
            steepest = std::max(steepest, std::abs(left[i] - left[i - 1]));
        return steepest;
    }

    const AudioClip tone{WriteTone()};
    std::vector<float> left;
};

TEST_F(AudioTest, PlaysForItsLengthInRealTimeHeardOrNot) {
    AudioSource& source = NewSource();
    EXPECT_FLOAT_EQ(source.ClipLength(), 0.5f);
    SetTimeScale(0);
    for (const bool heard : {false, true}) {
        if (heard) Listen();
        source.Play();
        RunFrames(20);
        source.Play();
        RunFrames(29);
        EXPECT_TRUE(source.IsPlaying());
        RunFrames();
        EXPECT_FALSE(source.IsPlaying());
    }
}

TEST_F(AudioTest, LoopsAndStopsWithoutAClickAndEndsWithItsScene) {
    Listen();
    AudioSource& source = NewSource();
    source.loop = true;
    source.Play();
    RunFrames(100);
    EXPECT_NEAR(PeakOfFrames(95, 100), kToneLevel, 0.01f);

    scene.LoadNow(0);
    RunFrames(5);
    EXPECT_EQ(PeakOfFrames(103, 105), 0);
    EXPECT_LT(SteepestStep(), 1.5f * kToneSlope);
}

TEST_F(AudioTest, ALateListenerJoinsInTheMiddle) {
    AudioSource& source = NewSource();
    source.volume = 0.5f;
    source.Play();
    RunFrames(20);
    Listen();
    RunFrames(15);
    EXPECT_NEAR(PeakOfFrames(8, 10), kToneLevel / 2, 0.01f);
    EXPECT_EQ(PeakOfFrames(11, 15), 0);
}

TEST_F(AudioTest, APileOfSoundsIsTurnedDownNotClipped) {
    Listen();
    for (int i = 0; i < 12; ++i) NewSource().Play();
    RunFrames(30);
    EXPECT_LT(PeakOfFrames(0, 30), 0.95f);
    EXPECT_GT(PeakOfFrames(20, 30), 0.8f);
    left.erase(left.begin(), left.begin() + Mixer::kSamplesPerFrame);
    EXPECT_LT(SteepestStep(), 2.2f * kToneSlope);
}

// A short clip is decoded once and kept; a long one is read as it plays. Both sound the same.
TEST_F(AudioTest, AKeptClipSoundsAsOneReadFromItsFile) {
    const AudioClip longTone{WriteTone(7, "long")};
    ASSERT_TRUE(tone.Samples() && !longTone.Samples());
    EXPECT_EQ(tone.Samples(), tone.Samples());
    Listen();
    constexpr int kHeard = 15;
    for (const AudioClip* clip : {&tone, &longTone}) {
        AudioSource& source = scene.Create("Source").Add<AudioSource>(*clip);
        source.Play();
        RunFrames(kHeard);
        source.Stop();
        RunFrames(5);
    }
    std::filesystem::remove(longTone.Path());
    const auto heard = [&](int play) { return left.begin() + play * (kHeard + 5) * Mixer::kSamplesPerFrame; };
    EXPECT_NEAR(PeakOfFrames(0, kHeard), kToneLevel, 0.01f);
    EXPECT_TRUE(std::equal(heard(0), heard(0) + kHeard * Mixer::kSamplesPerFrame, heard(1)));
}

TEST_F(AudioTest, AMissingFileIsOneErrorAndSilence) {
    const AudioClip missing("no such file.wav");
    AudioSource& source = scene.Create("Source").Add<AudioSource>(missing);
    source.Play();
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(Errors(), 1);
}

}  // namespace
}  // namespace engine
