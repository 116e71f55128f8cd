#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/platform/ScreenPixels.h"

namespace engine {

class Mixer;
class VideoRecording;

/// Films the screen as shown, with the game's sound. On the desktop that is an MP4 in the user's videos
/// folder, which can be played at any moment, also after the process was killed; in a browser the page's
/// recorder keeps it. Calls that do not fit its state do nothing.
class VideoCapture {
public:
    static constexpr int kFramesPerSecond = 30;

    Event<> RecordingStarted;
    Event<> RecordingStopped;
    Event<bool> ReadyForRecording;  ///< False while a recording is under way.
    /// The recording could not be started or written, or holds nothing, and is over. Carries a sentence for
    /// the player.
    Event<const std::string&> RecordingFailed;
    /// All that was filmed is in a file that plays: at the stop, or in a browser a moment after it.
    Event<> RecordingSaved;
    /// The system refused to open or share the video, which went elsewhere. Carries a sentence for the
    /// player.
    Event<const std::string&> RecordingMoved;

    /// Without a folder capture is not supported.
    VideoCapture(std::string folder, Mixer& mixer);
    /// Finishes the file.
    ~VideoCapture();

    bool IsSupported() const;
    /// The platform has what a recording needs, too (the encoders, or the browser's recorder).
    bool IsRecordingSupported() const;
    /// From start to stop, paused or not.
    bool IsRecording() const { return recording_ != nullptr; }
    bool IsPaused() const { return paused_; }
    /// The recording under way is in a file that plays so far, and holds pictures.
    bool IsSavedSoFar() const;

    void StartRecording();
    /// On the desktop this returns once all that was filmed is in the file. The pause leaves no gap in it.
    void PauseRecording();
    void ResumeRecording();
    /// While the game runs no frames the recording waits, as paused, and goes on with them; the player's own
    /// pause is kept.
    void Hold(bool held);
    /// False when there was no recording, or it failed or holds nothing: `RecordingFailed` says why. Else
    /// `RecordingSaved` follows.
    bool StopRecording();

    /// The file of the recording under way or of the last one (in a browser, its name); empty before the
    /// first.
    const std::string& LastRecording() const { return last_; }
    /// A recording under way whose file plays only once it is finished (a browser's MP4) is stopped first.
    void OpenLastRecording();
    /// Opens its folder, or in a browser the system's share sheet for it. Stops a recording like
    /// `OpenLastRecording`.
    void ShowSharing();
    /// Where this platform's videos go, as the words that end a sentence for the player: "into your videos
    /// folder", or in a browser "ready to share or download".
    static std::string_view Destination();

    /// Only remembered: the mix already has the video's sample rate.
    void SetAudioResamplingQuality(int quality) { resamplingQuality_ = quality; }
    int AudioResamplingQuality() const { return resamplingQuality_; }

    // For the engine's frame, after the sound is mixed.

    /// This frame must be drawn and handed to `AddPicture`.
    bool WantsPicture() const;
    void AddPicture(ScreenPixels picture);

private:
    /// Ends a recording whose file cannot be written any more.
    void CheckWriting();
    /// Says how the stopped recording came out, once its file is whole.
    bool Settle(const std::string& error);
    void Fail(const std::string& reason);
    void Told(const std::string& sentence);

    std::string folder_;
    Mixer& mixer_;
    std::string last_;
    std::string previous_;  ///< Before `last_`, for when that comes out empty.
    std::unique_ptr<VideoRecording> recording_;
    /// Stopped, with its file not yet whole.
    std::unique_ptr<VideoRecording> finishing_;
    bool paused_ = false;
    bool held_ = false;
    int resamplingQuality_ = 0;
};

/// The running engine's capture service.
VideoCapture& Capture();

}  // namespace engine
