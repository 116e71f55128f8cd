#pragma once

#include <AL/alc.h>

#include <list>
#include <span>

#include "engine/audio/Limiter.h"
#include "engine/audio/Stream.h"

namespace engine {

/// Sums voices into samples on an OpenAL loopback device, at whatever pace they are asked for.
/// Any thread may use it, one at a time. If OpenAL fails, that is an error line and the mix is silence.
class Mix {
public:
    Mix();
    ~Mix();
    Mix(const Mix&) = delete;
    Mix& operator=(const Mix&) = delete;

    void Start(const Mixer::Voice& voice);
    void Stop(int voice);
    /// Fills `samples` with the next left and right pairs.
    void Render(std::span<float> samples);

private:
    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
    std::list<Stream> streams_;
    Limiter limiter_;
};

}  // namespace engine
