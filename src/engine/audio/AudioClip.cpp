#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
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
    // Read as floats and clamped here: a compressed file decodes a little past full scale at its loudest, and
    // the library's own conversion to 16 bits would wrap that round into a click.
    std::array<float, 4096> block;
    const sf_count_t blockFrames = static_cast<sf_count_t>(block.size()) / file.info.channels;
    whole->samples.reserve(static_cast<std::size_t>(file.info.frames * file.info.channels));
    while (const sf_count_t read = sf_readf_float(file.handle.get(), block.data(), blockFrames)) {
        for (const float sample : std::span(block).first(static_cast<std::size_t>(read * file.info.channels)))
            whole->samples.push_back(
                static_cast<std::int16_t>(std::clamp(std::lround(sample * 32768), -32768L, 32767L)));
    }
    samples_ = std::move(whole);
    return samples_;
}

}  // namespace engine
