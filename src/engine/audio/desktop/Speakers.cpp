#include "engine/audio/Speakers.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kDeviceSamples = 1024;  ///< 21 ms: prompt, yet safe while drawing keeps every core busy.

/// The system's sound libraries complain at length on stderr about each device that is not there.
class MutedStderr {
public:
    MutedStderr() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~MutedStderr() {
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    MutedStderr(const MutedStderr&) = delete;
    MutedStderr& operator=(const MutedStderr&) = delete;

private:
    int saved_ = dup(STDERR_FILENO);
};

}  // namespace

std::unique_ptr<Speakers> Speakers::Open() {
    const MutedStderr muted;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        std::unique_ptr<Speakers> speakers(new Speakers);
        const SDL_AudioSpec wanted{.freq = Mixer::kSampleRate,
                                   .format = AUDIO_F32SYS,
                                   .channels = Mixer::kChannels,
                                   .samples = kDeviceSamples,
                                   .callback = Fill,
                                   .userdata = speakers.get()};
        speakers->device_ = SDL_OpenAudioDevice(nullptr, /*iscapture=*/0, &wanted, nullptr, 0);
        if (speakers->device_ != 0) {
            SDL_PauseAudioDevice(speakers->device_, 0);
            return speakers;
        }
    }
    Log("No sound device, so the game is silent: {}", SDL_GetError());
    return nullptr;
}

void Speakers::Hold(bool held) {
    SDL_PauseAudioDevice(device_, held ? 1 : 0);
}

// SDL's thread pulls the mix.
void Speakers::Feed() {}

Speakers::~Speakers() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace engine
