#include "engine/services/VideoCapture.h"

#include <fmt/chrono.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/Engine.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"
#include "engine/services/Opener.h"
#include "engine/video/desktop/EncoderThread.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int kFramesPerPicture = 60 / VideoCapture::kFramesPerSecond;

/// Creates an empty file named after the game and the time, and never takes over one that exists.
std::string ClaimFile(const fs::path& folder, const std::string& title) {
    const std::string stem = fmt::format("{} {:%Y-%m-%d %H.%M.%S}", title.empty() ? "Video" : title,
                                         fmt::localtime(std::time(nullptr)));
    fs::create_directories(folder);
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

}  // namespace

VideoCapture::VideoCapture(std::string folder, Mixer& mixer) : folder_(std::move(folder)), mixer_(mixer) {}

VideoCapture::~VideoCapture() {
    StopRecording();
}

bool VideoCapture::IsRecordingSupported() const {
    return IsSupported() && IsVideoModuleInstalled();
}

void VideoCapture::StartRecording() {
    if (!IsSupported() || IsRecording()) return;
    const Engine& engine = Engine::Current();
    const VideoFormat format{static_cast<int>(engine.ScreenSize().x), static_cast<int>(engine.ScreenSize().y),
                             kFramesPerSecond, Mixer::kSampleRate};
    std::string path;
    try {
        path = ClaimFile(folder_, engine.Settings().title);
        encoder_ = std::make_unique<EncoderThread>(path, format);
    } catch (const std::system_error& error) {
        return Fail(fmt::format("No video can be saved in {}: {}.", folder_, error.code().message()));
    } catch (const std::runtime_error& error) {
        std::remove(path.c_str());
        return Fail(fmt::format("The video could not be started: {}.", error.what()));
    }
    path_ = path;
    framesHeard_ = 0;
    Listen(true);
    RecordingStarted.Raise();
    ReadyForRecording.Raise(false);
}

void VideoCapture::PauseRecording() {
    if (!IsRecording() || paused_) return;
    paused_ = true;
    Listen(false);
    encoder_->Flush();
    CheckWriting();
}

void VideoCapture::ResumeRecording() {
    if (std::exchange(paused_, false)) Listen(true);
}

bool VideoCapture::StopRecording() {
    if (!IsRecording()) return false;
    Listen(false);
    paused_ = false;
    const std::string error = std::exchange(encoder_, nullptr)->Finish();
    RecordingStopped.Raise();
    ReadyForRecording.Raise(true);
    if (!error.empty()) Fail(fmt::format("The video was cut short: {}. It is kept in {}", error, path_));
    return error.empty();
}

void VideoCapture::OpenLastRecording() const {
    if (!path_.empty()) OpenAddress(path_);
}

void VideoCapture::ShowSharing() const {
    if (!path_.empty()) OpenAddress(fs::path(path_).parent_path());
}

void VideoCapture::Listen(bool listen) {
    wantsPicture_ = false;
    if (listen) {
        mixer_.Mixed.Attach(this, &VideoCapture::AddSound);
    } else {
        mixer_.Mixed.Detach(this, &VideoCapture::AddSound);
    }
}

// The sound is the recording's clock: pictures are asked for as it comes, so the two cannot drift apart.
void VideoCapture::AddSound(std::span<const float> samples) {
    encoder_->AddSound(samples);
    wantsPicture_ = framesHeard_++ % kFramesPerPicture == 0;
}

void VideoCapture::AddPicture(ScreenPixels picture) {
    if (!std::exchange(wantsPicture_, false)) return;
    encoder_->AddPicture(std::move(picture));
    CheckWriting();
}

void VideoCapture::CheckWriting() {
    if (encoder_->HasFailed()) StopRecording();
}

void VideoCapture::Fail(const std::string& reason) {
    LogError("{}", reason);
    RecordingFailed.Raise(reason);
}

VideoCapture& Capture() {
    return Engine::Current().capture;
}

}  // namespace engine
