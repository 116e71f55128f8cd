#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"

namespace engine {

/// Films the screen as shown, with the game's sound, into an MP4 in the user's videos folder.
class VideoCapture {
public:
    Event<> RecordingStarted;
    Event<> RecordingStopped;

    bool IsRecording() const { return false; }
    /// Does nothing when there is no recording.
    void StopRecording() {}
    void SetAudioResamplingQuality(int /*quality*/) {}
};

inline VideoCapture& Capture() {
    static VideoCapture capture;
    return capture;
}

}  // namespace engine
