/*
 * Plays an object's sounds by index. Playing, stopping and asking all look the source up through
 * the bounds-checked `At`, so an index without a source does nothing.
 */
#include "game/common/SoundHolder.h"

#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"

namespace game {

void SoundHolder::CopyFrom(const Object& object) {
    audioSourceArray = object.GetAll<AudioSource>();
}

int SoundHolder::RandomIndex(int first) const {
    // The upper bound never falls below `first`, even when the list is empty or shorter.
    return RandomInt(first, std::max(first, Count()));
}

bool SoundHolder::IsPlaying(int index) const {
    const AudioSource* source = At(index);
    return source && source->IsPlaying();
}

void SoundHolder::Play(int index) const {
    if (AudioSource* source = At(index)) source->Play();
}

bool SoundHolder::PlayIfIdle(int index) const {
    if (!At(index) || IsPlaying(index)) return false;
    Play(index);
    return true;
}

void SoundHolder::Stop(int index) const {
    if (AudioSource* source = At(index)) source->Stop();
}

}  // namespace game
