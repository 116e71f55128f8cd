/*
 * Holds at most one mixer voice at a time, known by its id; 0 stands for none and matches no
 * voice, since the mixer's ids start at 1.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Mixer.h"
#include "engine/scene/Object.h"

namespace engine {

void AudioSource::Play() {
    Stop();
    if (clip && IsEnabled() && Owner().IsActive()) voice_ = Audio().Start(*clip, volume, loop);
}

void AudioSource::Stop() {
    if (voice_ != 0) Audio().Stop(std::exchange(voice_, 0));
}

bool AudioSource::IsPlaying() const {
    return Audio().IsPlaying(voice_);
}

float AudioSource::ClipLength() const {
    return clip ? static_cast<float>(clip->Length()) : 0;
}

}  // namespace engine
