#include "engine/services/VideoCapture.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "engine/Engine.h"
#include "engine/ui/Ui.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

template <class Sample>
std::vector<Sample> Decode(const fs::path& video, const char* options) {
    const std::string command = fmt::format("ffmpeg -v fatal -i '{}' {} -", video.string(), options);
    std::FILE* pipe = popen(command.c_str(), "r");
    std::vector<Sample> samples;
    for (Sample sample; std::fread(&sample, sizeof sample, 1, pipe) == 1;) samples.push_back(sample);
    EXPECT_EQ(pclose(pipe), 0) << command;
    return samples;
}

/// A picture shrunk to one pixel over another.
struct Picture {
    Color32 top, bottom;
};

std::vector<Picture> Pictures(const fs::path& video) {
    return Decode<Picture>(video, "-vf scale=1:2:flags=area -vsync passthrough -pix_fmt rgba -f rawvideo");
}

/// Films a blue screen whose upper half is a lamp.
class VideoCaptureTest : public testing::Test {
protected:
    VideoCaptureTest() {
        app.scene.Define(0, [this](Scene& scene) {
            AddUiRect(UiRoot(scene), "Ground").Owner().Add<UiImage>().color = Rgb(0x0000ff);
            const UiPlace upperHalf{anchors::kTop, {}, {}, anchors::kTop, {1, 0.5f}};
            lamp = &AddUiRect(UiRoot(scene), "Lamp", upperHalf).Owner().Add<UiImage>();
            lamp->color = Rgb(0x000000);
        });
        app.scene.LoadNow(0);
        capture.RecordingFailed.Attach(this, &VideoCaptureTest::Failed);
        capture.RecordingSaved.Attach(this, &VideoCaptureTest::Saved);
    }
    ~VideoCaptureTest() override { fs::remove_all(folder); }

    void Failed(const std::string& reason) { failure = reason; }
    void Saved() { ++saves; }
    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) app.RunFrame();
    }

    const fs::path folder = fs::temp_directory_path() / fmt::format("rimshot-videos-{}", getpid());
    Engine app{{.width = 321, .height = 180, .videosFolder = folder}};
    VideoCapture& capture = app.capture;
    UiImage* lamp = nullptr;
    std::string failure;
    int saves = 0;
};

TEST_F(VideoCaptureTest, PictureAndSoundStayInStepAcrossAPause) {
    fs::create_directories(folder);
    const AudioClip tone{folder / "tone.wav"};
    ASSERT_EQ(
        std::system(("ffmpeg -v fatal -f lavfi -i 'aevalsrc=sin(3000*t):d=0.2' " + tone.Path()).c_str()), 0);

    capture.StartRecording();
    RunFrames(40);
    capture.PauseRecording();
    EXPECT_EQ(Pictures(capture.LastRecording()).size(), 20U);

    RunFrames(25);
    capture.ResumeRecording();
    RunFrames(20);
    lamp->color = Rgb(0xff0000);
    app.mixer.Start(tone, 1, false);
    RunFrames(30);
    EXPECT_TRUE(capture.StopRecording());

    const std::vector<Picture> pictures = Pictures(capture.LastRecording());
    ASSERT_EQ(pictures.size(), 45U);
    EXPECT_LT(pictures[29].top.r, 30);
    EXPECT_GT(pictures[30].top.r, 220);
    EXPECT_GT(pictures[30].bottom.b, 220);

    const std::vector<float> sound = Decode<float>(capture.LastRecording(), "-ac 1 -f f32le");
    const auto onset = std::ranges::find_if(sound, [](float sample) { return std::abs(sample) > 0.1f; });
    EXPECT_NEAR(double(onset - sound.begin()) / Mixer::kSampleRate, 1.0, 1.0 / 30);
    EXPECT_NEAR(double(sound.size()) / Mixer::kSampleRate, 1.5, 0.05);
}

TEST_F(VideoCaptureTest, WaitsWhileHeldAndKeepsThePlayersPause) {
    capture.StartRecording();
    RunFrames(20);
    capture.Hold(true);
    RunFrames(30);
    EXPECT_FALSE(capture.IsPaused());
    capture.Hold(false);
    RunFrames(20);
    capture.PauseRecording();
    capture.Hold(true);
    capture.Hold(false);
    RunFrames(30);
    EXPECT_TRUE(capture.IsPaused());
    EXPECT_TRUE(capture.StopRecording());
    EXPECT_EQ(Pictures(capture.LastRecording()).size(), 20U);
    EXPECT_EQ(saves, 1);
}

TEST_F(VideoCaptureTest, AVideoWithNoPictureIsAFailureAndTheLastOneStays) {
    capture.StartRecording();
    RunFrames(4);
    EXPECT_TRUE(capture.StopRecording());
    const std::string first = capture.LastRecording();

    capture.StartRecording();
    const std::string empty = capture.LastRecording();
    EXPECT_FALSE(capture.StopRecording());
    EXPECT_THAT(failure, HasSubstr("empty"));
    EXPECT_EQ(saves, 1);
    EXPECT_FALSE(fs::exists(empty));
    EXPECT_EQ(capture.LastRecording(), first);
}

TEST_F(VideoCaptureTest, NeverOverwritesAVideo) {
    for (int take = 0; take < 3; ++take) {
        capture.StartRecording();
        RunFrames(2);
        capture.StopRecording();
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 3);
}

TEST_F(VideoCaptureTest, SaysSoWhenThereIsNoFolder) {
    std::ofstream{folder} << "a file in the folder's place";
    capture.StartRecording();
    EXPECT_FALSE(capture.IsRecording());
    EXPECT_THAT(failure, HasSubstr(folder.string()));
}

TEST_F(VideoCaptureTest, AFullDiskEndsTheRecordingAndKeepsWhatWasWritten) {
    capture.StartRecording();
    RunFrames(30);
    capture.PauseRecording();
    capture.ResumeRecording();

    std::signal(SIGXFSZ, SIG_IGN);
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit full{fs::file_size(capture.LastRecording()) + 40, before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    RunFrames(120);
    setrlimit(RLIMIT_FSIZE, &before);

    EXPECT_FALSE(capture.IsRecording());
    EXPECT_THAT(failure, HasSubstr("cut short"));
    EXPECT_EQ(Pictures(capture.LastRecording()).size(), 15U);
}

}  // namespace
}  // namespace engine
