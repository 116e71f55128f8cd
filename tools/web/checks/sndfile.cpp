// libsndfile: a tone written as Ogg Vorbis and as WAV reads back from both with its loudness.
#include <sndfile.h>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRate = 44100;

/// Writes a half-loud 440 Hz tone, reads it back and gives its root mean square (a full sine's is 0.354).
double RoundTrip(const char* path, int format) {
    std::vector<float> tone(kRate);
    for (int i = 0; i < kRate; ++i) tone[i] = 0.5f * std::sin(i * 2 * 3.14159265f * 440 / kRate);
    SF_INFO info{};
    info.samplerate = kRate;
    info.channels = 1;
    info.format = format;
    SNDFILE* out = sf_open(path, SFM_WRITE, &info);
    if (!out) return std::printf("%s: %s\n", path, sf_strerror(nullptr)), -1;
    sf_writef_float(out, tone.data(), kRate);
    sf_close(out);

    SF_INFO read{};
    SNDFILE* in = sf_open(path, SFM_READ, &read);
    if (!in) return std::printf("%s: %s\n", path, sf_strerror(nullptr)), -1;
    std::vector<float> back(read.frames);
    const sf_count_t frames = sf_readf_float(in, back.data(), read.frames);
    sf_close(in);
    double sum = 0;
    for (sf_count_t i = 0; i < frames; ++i) sum += back[i] * back[i];
    std::printf("sndfile: %s has %lld frames at %d Hz\n", path, static_cast<long long>(frames),
                read.samplerate);
    return frames >= kRate - 2048 && read.samplerate == kRate ? std::sqrt(sum / frames) : -1;
}

}  // namespace

int main() {
    const double ogg = RoundTrip("check.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS);
    const double wav = RoundTrip("check.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    std::printf("sndfile %s: loudness %.3f as Ogg Vorbis, %.3f as WAV\n", sf_version_string(), ogg, wav);
    return std::abs(ogg - 0.354) < 0.02 && std::abs(wav - 0.354) < 0.002 ? 0 : 1;
}
