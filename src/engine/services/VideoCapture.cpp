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

std::string_view VideoCapture::Destination() {
    return VideoRecording::Destination();
}

void VideoCapture::StartRecording() {
    if (!IsSupported() || IsRecording()) return;
    try {
        recording_ = VideoRecording::Start(
            folder_, Engine::Current().Settings().title, mixer_, [this] { CheckWriting(); },
            [this] {
                if (finishing_) Settle(finishing_->Finish());
            });
    } catch (const std::runtime_error& error) {
        return Fail(error.what());
    }
    finishing_.reset();  // Still being finished: it is not told about.
    previous_ = std::exchange(last_, recording_->Name());
    if (held_) recording_->Pause();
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
    if (IsRecording() && std::exchange(paused_, false) && !held_) recording_->Resume();
}

void VideoCapture::Hold(bool held) {
    if (std::exchange(held_, held) == held || !IsRecording() || paused_) return;
    if (held) {
        recording_->Pause();
        CheckWriting();
    } else {
        recording_->Resume();
    }
}

bool VideoCapture::IsSavedSoFar() const {
    return recording_ && recording_->PlaysSoFar() && !recording_->HasFailed() && !recording_->IsEmpty();
}

bool VideoCapture::StopRecording() {
    if (!IsRecording()) return false;
    paused_ = false;
    finishing_ = std::exchange(recording_, nullptr);
    const std::string error = finishing_->Finish();
    RecordingStopped.Raise();
    ReadyForRecording.Raise(true);
    return Settle(error);
}

bool VideoCapture::Settle(const std::string& error) {
    if (error.empty() && !finishing_->IsWhole()) return true;  // It is told once the file is whole.
    const bool empty = finishing_->IsEmpty();
    if (empty) {
        finishing_->Discard();
        last_ = previous_;
    }
    finishing_.reset();
    if (!error.empty()) {
        Fail(empty ? fmt::format("The video could not be made: {}.", error)
                   : fmt::format("The video was cut short: {}. It is kept in {}", error, last_));
    } else if (empty) {
        Fail("The video is empty: not one picture was filmed.");
    } else {
        RecordingSaved.Raise();
    }
    return error.empty() && !empty;
}

void VideoCapture::OpenLastRecording() {
    if (IsRecording() && !recording_->PlaysSoFar()) StopRecording();
    if (!last_.empty()) VideoRecording::Open(last_, [this](const std::string& sentence) { Told(sentence); });
}

void VideoCapture::ShowSharing() {
    if (IsRecording() && !recording_->PlaysSoFar()) StopRecording();
    if (!last_.empty()) VideoRecording::Share(last_, [this](const std::string& sentence) { Told(sentence); });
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

void VideoCapture::Told(const std::string& sentence) {
    Log("{}", sentence);
    RecordingMoved.Raise(sentence);
}

VideoCapture& Capture() {
    return Engine::Current().capture;
}

}  // namespace engine
