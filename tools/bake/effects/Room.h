#pragma once

#include "Signal.h"
#include "Track.h"

namespace bake {

/// Where a sound is heard.
struct Room {
    float echo;   ///< The level of the reverberation against the sound itself.
    float decay;  ///< Seconds.
};

inline constexpr Room kOnScreen{0.1f, 0.5f};
inline constexpr Room kCloseBy{0.13f, 0.8f};
inline constexpr Room kHall{0.22f, 1.4f};
inline constexpr Room kStands{0.45f, 1.6f};

/// The sound in the middle, with the room's reverberation around it; longer by the room's decay.
Track InRoom(const Signal& signal, Room room);

}  // namespace bake
