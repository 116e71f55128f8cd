#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays one clip, in real time whatever the time scale and from no place in particular.
/// It falls silent when it is disabled or its object is deactivated.
class AudioSource : public Component {
public:
    AudioSource() = default;
    /// The clip must outlive the source.
    explicit AudioSource(const AudioClip& sourceClip) : clip(&sourceClip) {}

    // Read when it starts to play.
    const AudioClip* clip = nullptr;
    float volume = 1;
    bool loop = false;

    /// Starts from the beginning, even if it is playing. Does nothing on an inactive object.
    void Play();
    void Stop();
    /// Counted in frames, so it is the same whether or not anything is heard.
    bool IsPlaying() const;
    /// In seconds; 0 without a clip.
    float ClipLength() const;

    void OnDisable() override { Stop(); }

private:
    int voice_ = 0;
};

}  // namespace engine
