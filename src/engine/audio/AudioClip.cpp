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

}  // namespace engine
