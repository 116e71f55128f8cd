#pragma once

#include "game/common/Common.h"

namespace game {

/// An object's audio sources, chosen by index. An index that has no source plays nothing.
class SoundHolder {
public:
    /// Takes the object's own sources, in component order.
    void CopyFrom(const Object& object);

    int Count() const { return static_cast<int>(audioSourceArray.size()); }
    /// Null when there is no such source.
    AudioSource* At(int index) const {
        return index >= 0 && index < Count() ? audioSourceArray[index] : nullptr;
    }
    /// A uniformly random index from `first` to the last.
    int RandomIndex(int first = 0) const;

    bool IsPlaying(int index) const;
    /// Starts it from the beginning, even if it is playing.
    void Play(int index) const;
    /// True when it was idle and now plays.
    bool PlayIfIdle(int index) const;
    void Stop(int index) const;

private:
    std::vector<AudioSource*> audioSourceArray;
};

}  // namespace game
