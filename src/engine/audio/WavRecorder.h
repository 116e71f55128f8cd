#pragma once

#include <span>
#include <string>

struct sf_private_tag;

namespace engine {

class Mixer;

/// Writes all that a mixer plays to a WAV file, for as long as it lives.
class WavRecorder {
public:
    /// Throws `std::runtime_error` when the file cannot be created.
    WavRecorder(Mixer& mixer, const std::string& path);
    ~WavRecorder();
    WavRecorder(const WavRecorder&) = delete;
    WavRecorder& operator=(const WavRecorder&) = delete;

private:
    void Write(std::span<const float> samples);

    Mixer& mixer_;
    sf_private_tag* file_;
};

}  // namespace engine
