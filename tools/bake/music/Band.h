#pragma once

#include "Song.h"
#include "Track.h"

namespace bake {

/// Plays a song on the instruments of a General MIDI sound font, part by part, and mixes it.
/// Every song comes out equally loud. Throws `std::runtime_error` when an instrument is missing or silent.
Track Perform(const Song& song, const std::string& soundFont);

}  // namespace bake
