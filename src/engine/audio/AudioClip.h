#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// A short clip whole, decoded: 16-bit samples, its channels interleaved.
struct ClipSamples {
    std::vector<std::int16_t> samples;
    int channels = 1;
    int rate = 0;

    std::int64_t Frames() const { return static_cast<std::int64_t>(samples.size()) / channels; }
};

/// A WAV or Ogg file, mono or stereo. A long one (a song, a crowd's loop) is read while it is heard; a short
/// one is decoded once, when it first plays, and kept, since effects play again and again and opening and
/// decoding a compressed file each time costs a frame on a slow device.
class AudioClip {
public:
    /// No longer than this is kept whole.
    static constexpr double kKeptSeconds = 3;

    explicit AudioClip(std::string path) : path_(std::move(path)) {}

    const std::string& Path() const { return path_; }
    /// In seconds, read from the file on first use. A file that cannot be read is one error line and length
    /// 0 until it can: a page's songs arrive while the game plays.
    double Length() const;
    /// The whole clip if it is kept (decoded now, the first time); null for one that is read as it plays.
    std::shared_ptr<const ClipSamples> Samples() const;

private:
    std::string path_;
    mutable std::optional<double> length_;
    mutable bool reported_ = false;
    mutable std::shared_ptr<const ClipSamples> samples_;
};

}  // namespace engine
