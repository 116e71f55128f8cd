/*
 * Keeps a list of playing voices that age by frame count, and hands each start and stop to the
 * speakers and the tap if they exist. The list alone decides what counts as playing, so a clip
 * lasts equally long with or without a listener. The listeners end their own streams when a clip
 * runs out.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <array>

#include "engine/Engine.h"
#include "engine/audio/Mix.h"
#include "engine/audio/Speakers.h"

namespace engine {

Mixer::Mixer() = default;
Mixer::~Mixer() = default;

void Mixer::OpenSpeakers() {
    speakers_ = Speakers::Open();
}

void Mixer::HoldSpeakers(bool held) {
    if (speakers_) speakers_->Hold(held);
}

int Mixer::Start(const AudioClip& clip, float volume, bool loop) {
    const Voice voice{++lastId_, &clip, volume, loop};
    if (clip.Length() > 0) {
        voices_.push_back(voice);
        if (speakers_) speakers_->Start(voice);
        if (tap_) tap_->Start(voice);
    }
    return voice.id;
}

void Mixer::Stop(int voice) {
    std::erase_if(voices_, [&](const Voice& playing) { return playing.id == voice; });
    if (speakers_) speakers_->Stop(voice);
    if (tap_) tap_->Stop(voice);
}

bool Mixer::IsPlaying(int voice) const {
    return std::any_of(voices_.begin(), voices_.end(),
                       [voice](const Voice& playing) { return playing.id == voice; });
}

void Mixer::RunFrame() {
    // A frame that runs long holds up the page's thread: the speakers top up their queue between frames too.
    if (speakers_) speakers_->Feed();
    // Comes before the ages go up, so that a tap made now starts its streams where this frame
    // begins.
    FeedTap();
    for (Voice& voice : voices_) ++voice.age;
    // A clip of half a second goes in its 30th frame, when its age gives 30 / 60.0 = 0.5.
    std::erase_if(voices_,
                  [](const Voice& voice) { return !voice.loop && voice.Elapsed() >= voice.clip->Length(); });
}

void Mixer::FeedTap() {
    if (!Mixed.HasHandlers()) {
        tap_.reset();
        return;
    }
    if (!tap_) {
        tap_ = std::make_unique<Mix>();
        for (const Voice& voice : voices_) tap_->Start(voice);
    }
    std::array<float, kSamplesPerFrame * kChannels> samples{};
    tap_->Render(samples);
    Mixed.Raise(samples);
}

Mixer& Audio() {
    return Engine::Current().mixer;
}

}  // namespace engine
