/*
 * Feeds an OpenAL source through a small ring of buffers. The constructor finds the starting
 * place, fills the buffers and starts the source; each call of Advance then refills those that
 * have been played. When the clip has no more frames nothing is queued, so the source runs dry and
 * stops, and Advance reports that to the mix, which drops the stream.
 */
#include "engine/audio/Stream.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kBufferSamples = 2048;  ///< For each channel; several of a mix's blocks.
constexpr int kFadeBlocks = 3;

}  // namespace

Stream::Stream(const Mixer::Voice& voice)
    : voiceId_(voice.id), loop_(voice.loop), volume_(voice.volume), kept_(voice.clip->Samples()) {
    alGenSources(1, &source_);
    alGenBuffers(buffers_.size(), buffers_.data());
    if (!kept_) file_.emplace(voice.clip->Path());
    // The source has not been started, so the first Advance finds it not playing and returns
    // false.
    if (!kept_ && !file_->handle) return;

    if (voice.age > 0) {
        const double position = std::fmod(voice.Elapsed(), voice.clip->Length());
        if (kept_) {
            keptAt_ = std::min<std::int64_t>(std::llround(position * kept_->rate), kept_->Frames());
        } else {
            sf_seek(file_->handle.get(), std::llround(position * file_->info.samplerate), SEEK_SET);
        }
    }
    const ALint finestResampler = alGetInteger(AL_NUM_RESAMPLERS_SOFT) - 1;
    alSourcei(source_, AL_SOURCE_RESAMPLER_SOFT, finestResampler);
    alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alSourcef(source_, AL_GAIN, volume_);
    for (const ALuint buffer : buffers_) Queue(buffer);
    alSourcePlay(source_);
}

// The source goes first, because OpenAL refuses to delete a buffer that is still attached to one.
Stream::~Stream() {
    alDeleteSources(1, &source_);
    alDeleteBuffers(buffers_.size(), buffers_.data());
}

bool Stream::Advance() {
    // The gain falls to 2/3, 1/3 and then 0 of the volume over three calls; the fourth ends the
    // stream, once the silent block has been rendered.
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

std::int64_t Stream::ReadKept(std::int16_t* into, std::int64_t frames) {
    const int channels = kept_->channels;
    std::int64_t read = 0;
    for (int round = 0; round < 2 && read < frames; ++round) {
        // At frame 4096 of a 5000-frame loop, the first round gives 904 frames and the second 1144
        // from the start. Without a loop the second round finds none left and copies nothing.
        if (round > 0 && loop_) keptAt_ = 0;
        const std::int64_t count = std::min(frames - read, kept_->Frames() - keptAt_);
        std::copy_n(kept_->samples.begin() + keptAt_ * channels, count * channels, into + read * channels);
        keptAt_ += count;
        read += count;
    }
    return read;
}

void Stream::Queue(ALuint buffer) {
    if (kept_) {
        const int channels = kept_->channels;
        std::array<std::int16_t, kBufferSamples * 2> samples;
        const std::int64_t read = ReadKept(samples.data(), kBufferSamples);
        if (read == 0) return;
        alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(read * channels * sizeof(std::int16_t)), kept_->rate);
        alSourceQueueBuffers(source_, 1, &buffer);
        return;
    }
    SNDFILE* file = file_->handle.get();
    const int channels = file_->info.channels;
    std::array<float, kBufferSamples * 2> samples;
    sf_count_t read = sf_readf_float(file, samples.data(), kBufferSamples);
    // A short read is taken as the end of the file, so a loop goes on from its beginning within
    // the same buffer.
    if (loop_ && read < kBufferSamples) {
        sf_seek(file, 0, SEEK_SET);
        read += sf_readf_float(file, samples.data() + read * channels, kBufferSamples - read);
    }
    if (read == 0) return;

    alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32, samples.data(),
                 read * channels * sizeof(float), file_->info.samplerate);
    alSourceQueueBuffers(source_, 1, &buffer);
}

}  // namespace engine
