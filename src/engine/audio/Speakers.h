#pragma once

#include <cstdint>
#include <memory>
#include <mutex>

#include "engine/audio/Mix.h"

namespace engine {

/// The sound device. It renders its mix on its own thread, as it needs it.
class Speakers {
public:
    /// Null when there is no device.
    static std::unique_ptr<Speakers> Open();
    ~Speakers();

    void Start(const Mixer::Voice& voice);
    void Stop(int voice);
    /// While held nothing is mixed or played, and the sound goes on from where it was.
    void Hold(bool held);
    /// Once a frame: a device that is fed from the game's thread takes what it needs of the mix.
    void Feed();

private:
    Speakers() = default;
    static void Fill(void* speakers, std::uint8_t* bytes, int byteCount);

    std::uint32_t device_ = 0;
    std::mutex mutex_;
    Mix mix_;
};

}  // namespace engine
