#pragma once

#include <optional>
#include <string>

namespace engine {

/// A WAV or Ogg file, mono or stereo. Its samples are streamed while it is heard and never held in memory.
class AudioClip {
public:
    explicit AudioClip(std::string path) : path_(std::move(path)) {}

    const std::string& Path() const { return path_; }
    /// In seconds, read from the file on first use. A file that cannot be read is one error line and length
    /// 0 until it can: a page's songs arrive while the game plays.
    double Length() const;

private:
    std::string path_;
    mutable std::optional<double> length_;
    mutable bool reported_ = false;
};

}  // namespace engine
