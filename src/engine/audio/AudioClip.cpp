#include "engine/audio/AudioClip.h"

#include <utility>

#include "engine/audio/SoundFile.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace engine {

double AudioClip::Length() const {
    if (!length_) {
        const SoundFile file(path_);
        if (file.handle && file.info.channels <= 2) {
            length_ = static_cast<double>(file.info.frames) / file.info.samplerate;
        } else if (!IsArriving(path_) && !std::exchange(reported_, true)) {
            LogError("Cannot play the sound {}", path_);
        }
    }
    return length_.value_or(0);
}

std::shared_ptr<const ClipSamples> AudioClip::Samples() const {
    if (samples_ || Length() == 0 || Length() > kKeptSeconds) return samples_;
    const SoundFile file(path_);
    if (!file.handle) return nullptr;
    auto whole = std::make_shared<ClipSamples>();
    whole->channels = file.info.channels;
    whole->rate = file.info.samplerate;
    whole->samples.resize(static_cast<std::size_t>(file.info.frames * file.info.channels));
    const sf_count_t read = sf_readf_short(file.handle.get(), whole->samples.data(), file.info.frames);
    whole->samples.resize(static_cast<std::size_t>(read * file.info.channels));
    samples_ = std::move(whole);
    return samples_;
}

}  // namespace engine
