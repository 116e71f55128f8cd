/*
 * Measures, shapes and saves a stereo track held as floats with left and right samples
 * alternating. Loudness and peak are read without changing the samples, while gain, peak softening
 * and fading rewrite them in place, so the order of those calls affects the result. Writing saves
 * the samples as they then are and either leaves a complete file or throws.
 */
#include "Track.h"

#include <sndfile.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <stdexcept>

namespace bake {
namespace {

// Samples up to the knee pass unchanged, and louder ones are bent so that they approach the
// ceiling.
constexpr float kSoftKnee = 0.6f;
constexpr float kCeiling = 0.9f;
constexpr double kVorbisQuality = 0.3;
/// The Vorbis encoder puts what it is given on the stack.
constexpr std::size_t kValuesPerWrite = 8192;

}  // namespace

float Track::Peak() const {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

// Finds the loudest stretch of the given length and returns its root mean square after a rough
// hearing filter, which takes out deep bass and lifts treble.
float Track::Loudness(float seconds) const {
    // The share of the remaining difference that a simple low-pass filter closes with each sample.
    // At 44100 Hz, 70 Hz gives about 0.01 and 1500 Hz about 0.19.
    const auto smoothing = [&](float hz) { return 1 - std::exp(-2 * std::numbers::pi_v<float> * hz / rate); };
    const float bassStep = smoothing(70), middleStep = smoothing(1500);
    constexpr float kTrebleLift = 0.6f;
    constexpr std::size_t kBlock = 512;
    constexpr float kHum = 1e-12f;  // Keeps the filters out of denormal numbers, which are slow.

    std::array<float, 2> bass{}, middle{};
    std::vector<double> energy{0};  // Of all the blocks before each.
    for (std::size_t start = 0; start + kBlock <= samples.size(); start += kBlock) {
        float sum = 0;
        for (std::size_t i = start; i < start + kBlock; i += 2) {
            for (const int side : {0, 1}) {
                const float sample = samples[i + side] + kHum;
                bass[side] += bassStep * (sample - bass[side]);
                middle[side] += middleStep * (sample - middle[side]);
                const float heard = sample - bass[side] + kTrebleLift * (sample - middle[side]) + kHum;
                sum += heard * heard;
            }
        }
        energy.push_back(energy.back() + sum);
    }
    // The window is counted in whole blocks and cut to the length of a short track. At 44100 Hz,
    // 0.4 s is 35280 values, or 68 blocks.
    const auto window = std::min(energy.size() - 1, static_cast<std::size_t>(seconds * rate * 2 / kBlock));
    double most = 0;
    for (std::size_t i = window; i < energy.size(); ++i)
        most = std::max(most, energy[i] - energy[i - window]);
    return std::sqrt(most / (window * kBlock));
}

void Track::Amplify(float gain) {
    for (float& sample : samples) sample *= gain;
}

void Track::SoftenPeaks() {
    constexpr float kRoom = kCeiling - kSoftKnee;
    for (float& sample : samples) {
        const float excess = std::abs(sample) - kSoftKnee;
        // A sample of 0.8 is 0.2 over the knee and becomes 0.6 + 0.3 * tanh(0.2 / 0.3), about
        // 0.77. The curve leaves the knee with a slope of 1, so there is no kink.
        if (excess > 0) sample = std::copysign(kSoftKnee + kRoom * std::tanh(excess / kRoom), sample);
    }
}

void Track::FadeOut(float seconds) {
    // Doubling after the cast keeps the length even, so the fade covers whole left and right
    // pairs.
    const std::size_t length = std::min(samples.size(), static_cast<std::size_t>(seconds * rate) * 2);
    for (std::size_t i = 0; i < length; ++i)
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / length;
}

void Track::Write(const std::string& path) const {
    const bool ogg = path.ends_with(".ogg");
    SF_INFO info{.samplerate = rate,
                 .channels = 2,
                 .format = ogg ? SF_FORMAT_OGG | SF_FORMAT_VORBIS : SF_FORMAT_WAV | SF_FORMAT_PCM_16};
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file) throw std::runtime_error("cannot write " + path + ": " + sf_strerror(nullptr));
    double quality = kVorbisQuality;
    if (ogg) sf_command(file, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);

    bool whole = true;
    // The block size is even, so a stereo pair is never split between writes. 20000 values go out
    // as 8192, 8192 and 3616.
    for (std::size_t done = 0; whole && done < samples.size(); done += kValuesPerWrite) {
        const sf_count_t values = std::min(kValuesPerWrite, samples.size() - done);
        whole = sf_write_float(file, &samples[done], values) == values;
    }
    // Closing comes first in the condition so that it happens even after a short write. It can
    // also fail while finishing the file, and in both cases the partial file is removed.
    if (sf_close(file) != 0 || !whole) {
        std::filesystem::remove(path);
        throw std::runtime_error("cannot write all of " + path);
    }
}

}  // namespace bake
