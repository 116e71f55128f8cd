#include "engine/audio/AudioClip.h"

#include "engine/audio/SoundFile.h"
#include "engine/core/Log.h"

namespace engine {

double AudioClip::Length() const {
    if (!length_) {
        const SoundFile file(path_);
        const bool playable = file.handle && file.info.channels <= 2;
        if (!playable) LogError("Cannot play the sound {}", path_);
        length_ = playable ? static_cast<double>(file.info.frames) / file.info.samplerate : 0;
    }
    return *length_;
}

}  // namespace engine
