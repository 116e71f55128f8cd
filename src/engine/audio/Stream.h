#pragma once

#include <AL/al.h>

#include <array>
#include <memory>
#include <optional>

#include "engine/audio/Mixer.h"
#include "engine/audio/SoundFile.h"

namespace engine {

/// A voice in a `Mix`: an OpenAL source that is fed from the clip's samples if it keeps them, or else from
/// its file. The mix's context must be current.
class Stream {
public:
    /// Starts as far into the clip as the voice has come.
    explicit Stream(const Mixer::Voice& voice);
    ~Stream();
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    int VoiceId() const { return voiceId_; }
    /// Ends it over the next few blocks, since a cut would click.
    void FadeOut() { fading_ = true; }
    /// Gets ready for the mix's next block. False once there is nothing more to hear.
    bool Advance();

private:
    void Queue(ALuint buffer);
    /// Up to `frames` frames from where it has come to, going round once for a loop; how many it gave.
    std::int64_t ReadKept(std::int16_t* into, std::int64_t frames);

    int voiceId_;
    bool loop_;
    float volume_;
    bool fading_ = false;
    int fadeBlocksDone_ = 0;
    std::shared_ptr<const ClipSamples> kept_;
    std::int64_t keptAt_ = 0;  ///< The next frame of `kept_`.
    std::optional<SoundFile> file_;
    ALuint source_ = 0;
    std::array<ALuint, 3> buffers_{};
};

}  // namespace engine
