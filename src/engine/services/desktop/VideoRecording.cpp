#include "engine/services/VideoRecording.h"

#include <fmt/chrono.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <span>
#include <system_error>

#include "engine/Engine.h"
#include "engine/audio/Mixer.h"
#include "engine/platform/UserFolders.h"
#include "engine/services/Opener.h"
#include "engine/services/VideoCapture.h"
#include "engine/video/desktop/EncoderThread.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int kFramesPerPicture = 60 / VideoCapture::kFramesPerSecond;

/// Creates an empty file named after the game and the time, and never takes over one that exists.
std::string ClaimFile(const fs::path& folder, const std::string& title) {
    const std::string stem = fmt::format("{} {:%Y-%m-%d %H.%M.%S}", title.empty() ? "Video" : title,
                                         fmt::localtime(std::time(nullptr)));
    for (int number = 1;; ++number) {
        const std::string name = number == 1 ? stem + ".mp4" : fmt::format("{} ({}).mp4", stem, number);
        const fs::path path = fs::absolute(folder / name);
        if (std::FILE* file = std::fopen(path.c_str(), "wx")) {
            std::fclose(file);
            return path;
        }
        if (errno != EEXIST) throw std::system_error(errno, std::generic_category());
    }
}

/// The frames as drawn and the mixer's tap, encoded beside the game into an MP4 in the videos folder.
class EncodedVideo : public VideoRecording {
public:
    EncodedVideo(std::string path, const VideoFormat& format, Mixer& mixer)
        : path_(std::move(path)), encoder_(path_, format), mixer_(mixer) {
        Listen(true);
    }
    ~EncodedVideo() override { Listen(false); }

    const std::string& Name() const override { return path_; }

    void Pause() override {
        Listen(false);
        encoder_.Flush();
    }

    void Resume() override { Listen(true); }

    std::string Finish() override {
        Listen(false);
        whole_ = true;
        return encoder_.Finish();
    }

    bool HasFailed() const override { return encoder_.HasFailed(); }
    bool IsWhole() const override { return whole_; }
    bool IsEmpty() const override { return pictures_ == 0; }
    void Discard() override { std::remove(path_.c_str()); }
    bool PlaysSoFar() const override { return true; }  // Its fragments are whole at each pause.
    bool WantsPicture() const override { return wantsPicture_; }

    void AddPicture(ScreenPixels picture) override {
        if (!std::exchange(wantsPicture_, false)) return;
        encoder_.AddPicture(std::move(picture));
        ++pictures_;
    }

private:
    void Listen(bool listen) {
        wantsPicture_ = false;
        if (listen) {
            mixer_.Mixed.Attach(this, &EncodedVideo::AddSound);
        } else {
            mixer_.Mixed.Detach(this, &EncodedVideo::AddSound);
        }
    }

    // The sound is the recording's clock: pictures are asked for as it comes, so the two cannot drift apart.
    void AddSound(std::span<const float> samples) {
        encoder_.AddSound(samples);
        wantsPicture_ = framesHeard_++ % kFramesPerPicture == 0;
    }

    std::string path_;
    EncoderThread encoder_;
    Mixer& mixer_;
    std::int64_t framesHeard_ = 0;
    bool wantsPicture_ = false;
    int pictures_ = 0;
    bool whole_ = false;
};

}  // namespace

// `folder` is the user's videos folder.
bool VideoRecording::IsSupported(const std::string& folder) {
    return !folder.empty();
}

bool VideoRecording::IsRecordingSupported(const std::string& folder) {
    return IsSupported(folder) && IsVideoModuleInstalled();
}

std::unique_ptr<VideoRecording> VideoRecording::Start(const std::string& folder, const std::string& title,
                                                      Mixer& mixer, std::function<void()>,
                                                      std::function<void()>) {
    const Engine& engine = Engine::Current();
    const VideoFormat format{static_cast<int>(engine.ScreenSize().x), static_cast<int>(engine.ScreenSize().y),
                             VideoCapture::kFramesPerSecond, Mixer::kSampleRate};
    const std::string problem = MakeFolder(folder);
    if (!problem.empty())
        throw std::runtime_error(fmt::format("No video can be saved in {}: {}.", folder, problem));
    std::string path;
    try {
        path = ClaimFile(folder, title);
        return std::make_unique<EncodedVideo>(path, format, mixer);
    } catch (const std::system_error& error) {
        throw std::runtime_error(
            fmt::format("No video can be saved in {}: {}.", folder, error.code().message()));
    } catch (const std::runtime_error& error) {
        std::remove(path.c_str());
        throw std::runtime_error(fmt::format("The video could not be started: {}.", error.what()));
    }
}

void VideoRecording::Open(const std::string& name, std::function<void(const std::string&)>) {
    OpenAddress(name);
}

void VideoRecording::Share(const std::string& name, std::function<void(const std::string&)>) {
    OpenAddress(fs::path(name).parent_path());
}

std::string_view VideoRecording::Destination() {
    return "into your videos folder";
}

}  // namespace engine
