/*
 * Plays the game's sound in a browser through C functions that the page supplies. `Open` keeps the
 * device number, and 0 stands for no device and makes it return null.
 */
#include "engine/audio/Speakers.h"

#include "engine/core/Log.h"

extern "C" {
int rimshot_speakers_open(int sampleRate, int channels, void (*fill)(void*, std::uint8_t*, int),
                          void* speakers);
void rimshot_speakers_hold(int held);
void rimshot_speakers_feed();
void rimshot_speakers_close();
}

namespace engine {

// speakers.js pulls the mix through `Fill` on the page's thread, between frames, and plays it ahead.
std::unique_ptr<Speakers> Speakers::Open() {
    std::unique_ptr<Speakers> speakers(new Speakers);
    // `Fill` gets this object's address back, so the object stays on the heap where moving the
    // pointer leaves it in place.
    speakers->device_ = rimshot_speakers_open(Mixer::kSampleRate, Mixer::kChannels, Fill, speakers.get());
    if (speakers->device_ != 0) return speakers;
    Log("No sound device, so the game is silent: this browser has no Web Audio at {} Hz", Mixer::kSampleRate);
    return nullptr;
}

void Speakers::Hold(bool held) {
    rimshot_speakers_hold(held ? 1 : 0);
}

void Speakers::Feed() {
    rimshot_speakers_feed();
}

Speakers::~Speakers() {
    // A failed `Open` also ends here, with nothing to close.
    if (device_ != 0) rimshot_speakers_close();
}

}  // namespace engine
