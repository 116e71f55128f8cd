#include "engine/services/VideoCapture.h"

#include <stdexcept>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/VideoRecording.h"

namespace engine {

VideoCapture::VideoCapture(std::string folder, Mixer& mixer) : folder_(std::move(folder)), mixer_(mixer) {}

VideoCapture::~VideoCapture() {
    StopRecording();
}

bool VideoCapture::IsSupported() const {
    return VideoRecording::IsSupported(folder_);
}

bool VideoCapture::IsRecordingSupported() const {
    return VideoRecording::IsRecordingSupported(folder_);
}

void VideoCapture::StartRecording() {
    if (!IsSupported() || IsRecording()) return;
    try {
        recording_ = VideoRecording::Start(folder_, Engine::Current().Settings().title, mixer_,
                                           [this] { CheckWriting(); });
    } catch (const std::runtime_error& error) {
        return Fail(error.what());
    }
    last_ = recording_->Name();
    RecordingStarted.Raise();
    ReadyForRecording.Raise(false);
}

void VideoCapture::PauseRecording() {
    if (!IsRecording() || paused_) return;
    paused_ = true;
    recording_->Pause();
    CheckWriting();
}

void VideoCapture::ResumeRecording() {
    if (IsRecording() && std::exchange(paused_, false)) recording_->Resume();
}

bool VideoCapture::StopRecording() {
    if (!IsRecording()) return false;
    paused_ = false;
    const std::string error = std::exchange(recording_, nullptr)->Finish();
    RecordingStopped.Raise();
    ReadyForRecording.Raise(true);
    if (!error.empty()) Fail(fmt::format("The video was cut short: {}. It is kept in {}", error, last_));
    return error.empty();
}

void VideoCapture::OpenLastRecording() {
    if (IsRecording() && !recording_->PlaysSoFar()) StopRecording();
    if (!last_.empty()) VideoRecording::Open(last_);
}

void VideoCapture::ShowSharing() {
    if (IsRecording() && !recording_->PlaysSoFar()) StopRecording();
    if (!last_.empty()) VideoRecording::Share(last_);
}

bool VideoCapture::WantsPicture() const {
    return recording_ && recording_->WantsPicture();
}

void VideoCapture::AddPicture(ScreenPixels picture) {
    if (!WantsPicture()) return;
    recording_->AddPicture(std::move(picture));
    CheckWriting();
}

void VideoCapture::CheckWriting() {
    if (recording_ && recording_->HasFailed()) StopRecording();
}

void VideoCapture::Fail(const std::string& reason) {
    LogError("{}", reason);
    RecordingFailed.Raise(reason);
}

VideoCapture& Capture() {
    return Engine::Current().capture;
}

}  // namespace engine
