#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/core/Event.h"
#include "engine/platform/ScreenPixels.h"

namespace engine {

class EncoderThread;
class Mixer;

/// Films the screen as shown, with the game's sound, into an MP4 in the user's videos folder. The file can be
/// played at any moment, also after the process was killed. Calls that do not fit its state do nothing.
class VideoCapture {
public:
    static constexpr int kFramesPerSecond = 30;

    Event<> RecordingStarted;
    Event<> RecordingStopped;
    Event<bool> ReadyForRecording;  ///< False while a recording is under way.
    /// The recording could not be started or written, and is over. Carries a sentence for the player.
    Event<const std::string&> RecordingFailed;

    /// Without a folder capture is not supported.
    VideoCapture(std::string folder, Mixer& mixer);
    /// Finishes the file.
    ~VideoCapture();

    bool IsSupported() const { return !folder_.empty(); }
    /// The encoders are installed, too.
    bool IsRecordingSupported() const;
    /// From start to stop, paused or not.
    bool IsRecording() const { return encoder_ != nullptr; }
    bool IsPaused() const { return paused_; }

    void StartRecording();
    /// Returns once all that was filmed is in the file. The pause leaves no gap in it.
    void PauseRecording();
    void ResumeRecording();
    /// True when there was a recording, and all of it was written.
    bool StopRecording();

    /// The file of the recording under way or of the last one; empty before the first.
    const std::string& LastRecording() const { return path_; }
    void OpenLastRecording() const;
    /// Opens its folder.
    void ShowSharing() const;

    /// Only remembered: the mix already has the video's sample rate.
    void SetAudioResamplingQuality(int quality) { resamplingQuality_ = quality; }
    int AudioResamplingQuality() const { return resamplingQuality_; }

    // For the engine's frame, after the sound is mixed.

    /// This frame must be drawn and handed to `AddPicture`.
    bool WantsPicture() const { return wantsPicture_; }
    void AddPicture(ScreenPixels picture);

private:
    void AddSound(std::span<const float> samples);
    void Listen(bool listen);
    /// Ends a recording whose file cannot be written any more.
    void CheckWriting();
    void Fail(const std::string& reason);

    std::string folder_;
    Mixer& mixer_;
    std::string path_;
    std::unique_ptr<EncoderThread> encoder_;
    std::int64_t framesHeard_ = 0;
    bool wantsPicture_ = false;
    bool paused_ = false;
    int resamplingQuality_ = 0;
};

/// The running engine's capture service.
VideoCapture& Capture();

}  // namespace engine
