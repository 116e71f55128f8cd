/*
 * Guards one mix with a mutex, because voices are started and stopped while the device's callback
 * may be rendering, and a mix takes one thread at a time.
 */
#include "engine/audio/Speakers.h"

namespace engine {

void Speakers::Start(const Mixer::Voice& voice) {
    const std::lock_guard lock(mutex_);
    mix_.Start(voice);
}

void Speakers::Stop(int voice) {
    const std::lock_guard lock(mutex_);
    mix_.Stop(voice);
}

void Speakers::Fill(void* speakers, std::uint8_t* bytes, int byteCount) {
    auto& self = *static_cast<Speakers*>(speakers);
    const std::lock_guard lock(self.mutex_);
    self.mix_.Render({reinterpret_cast<float*>(bytes), byteCount / sizeof(float)});
}

}  // namespace engine
