#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"

namespace engine {

class Mix;
class Speakers;

/// Knows what is playing, and lets the speakers and any recorder hear it. While nobody listens it only counts
/// frames: nothing is decoded or mixed.
class Mixer {
public:
    static constexpr int kSampleRate = 48'000;
    static constexpr int kChannels = 2;
    /// For each channel.
    static constexpr int kSamplesPerFrame = kSampleRate / 60;

    /// One playing of a clip.
    struct Voice {
        int id = 0;
        const AudioClip* clip = nullptr;
        float volume = 1;
        bool loop = false;
        int age = 0;  ///< In frames.

        double Elapsed() const { return age / 60.0; }
    };

    /// The tap for recorders: raised once in every frame, before it is drawn, with that frame's sound as
    /// `kSamplesPerFrame` interleaved left and right pairs within -1..1.
    Event<std::span<const float>> Mixed;

    Mixer();
    ~Mixer();

    /// Without a sound device the game stays silent.
    void OpenSpeakers();
    /// While the game runs no frames: the speakers stop, and go on from where they were.
    void HoldSpeakers(bool held);

    /// Returns the new voice's id, which is never 0.
    int Start(const AudioClip& clip, float volume, bool loop);
    void Stop(int voice);
    bool IsPlaying(int voice) const;

    void RunFrame();

private:
    void FeedTap();

    std::vector<Voice> voices_;
    int lastId_ = 0;
    /// The speakers pull sound by the device's clock, so a late frame cannot make them stutter. The tap is
    /// pushed by frames, so a video stays in step however slowly it is made. Both hear the same voices.
    std::unique_ptr<Speakers> speakers_;
    std::unique_ptr<Mix> tap_;
};

/// The running engine's mixer.
Mixer& Audio();

}  // namespace engine
