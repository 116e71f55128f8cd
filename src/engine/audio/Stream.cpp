#include "engine/audio/Stream.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <cmath>

namespace engine {
namespace {

constexpr int kBufferSamples = 2048;  ///< For each channel; several of a mix's blocks.
constexpr int kFadeBlocks = 3;

}  // namespace

Stream::Stream(const Mixer::Voice& voice)
    : voiceId_(voice.id), loop_(voice.loop), volume_(voice.volume), file_(voice.clip->Path()) {
    alGenSources(1, &source_);
    alGenBuffers(buffers_.size(), buffers_.data());
    if (!file_.handle) return;

    if (voice.age > 0) {
        const double position = std::fmod(voice.Elapsed(), voice.clip->Length());
        sf_seek(file_.handle.get(), std::llround(position * file_.info.samplerate), SEEK_SET);
    }
    const ALint finestResampler = alGetInteger(AL_NUM_RESAMPLERS_SOFT) - 1;
    alSourcei(source_, AL_SOURCE_RESAMPLER_SOFT, finestResampler);
    alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alSourcef(source_, AL_GAIN, volume_);
    for (const ALuint buffer : buffers_) Queue(buffer);
    alSourcePlay(source_);
}

Stream::~Stream() {
    alDeleteSources(1, &source_);
    alDeleteBuffers(buffers_.size(), buffers_.data());
}

bool Stream::Advance() {
    if (fading_) {
        if (fadeBlocksDone_++ == kFadeBlocks) return false;
        alSourcef(source_, AL_GAIN, volume_ * (kFadeBlocks - fadeBlocksDone_) / kFadeBlocks);
    }
    ALint state = AL_STOPPED;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    if (state != AL_PLAYING) return false;

    ALint spent = 0;
    alGetSourcei(source_, AL_BUFFERS_PROCESSED, &spent);
    for (; spent > 0; --spent) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source_, 1, &buffer);
        Queue(buffer);
    }
    return true;
}

void Stream::Queue(ALuint buffer) {
    SNDFILE* file = file_.handle.get();
    const int channels = file_.info.channels;
    std::array<float, kBufferSamples * 2> samples;
    sf_count_t read = sf_readf_float(file, samples.data(), kBufferSamples);
    if (loop_ && read < kBufferSamples) {
        sf_seek(file, 0, SEEK_SET);
        read += sf_readf_float(file, samples.data() + read * channels, kBufferSamples - read);
    }
    if (read == 0) return;

    alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32, samples.data(),
                 read * channels * sizeof(float), file_.info.samplerate);
    alSourceQueueBuffers(source_, 1, &buffer);
}

}  // namespace engine
