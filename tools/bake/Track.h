#pragma once

#include <string>
#include <vector>

/// Makes the game's sound files during the build. It shares no code with the game, so that a change to the
/// game never bakes anything again.
namespace bake {

/// Stereo sound on its way to a file.
struct Track {
    int rate = 0;
    std::vector<float> samples;  ///< Left and right in turn.

    float Peak() const;
    /// The root mean square of the loudest stretch of that many seconds (or of the whole, if it is shorter),
    /// weighted like the ear: deep bass counts for less and treble for more.
    float Loudness(float seconds) const;
    void Amplify(float gain);
    /// Rounds off the samples that come near full scale, and leaves the rest alone.
    void SoftenPeaks();
    void FadeOut(float seconds);
    /// As Ogg Vorbis or, for any other extension, as WAV. Throws `std::runtime_error`, leaving no file.
    void Write(const std::string& path) const;
};

}  // namespace bake
