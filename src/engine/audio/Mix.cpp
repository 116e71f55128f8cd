#include "engine/audio/Mix.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr std::size_t kBlockValues = 200 * Mixer::kChannels;

/// Points this thread's OpenAL calls at a context for as long as it lives.
struct Current {
    explicit Current(ALCcontext* context) { alcSetThreadContext(context); }
    ~Current() { alcSetThreadContext(nullptr); }
};

}  // namespace

Mix::Mix() {
    // Keeps OpenAL from probing sound servers, which is slow and of no use to a loopback device.
    setenv("ALSOFT_DRIVERS", "null", /*overwrite=*/0);

    // clang-format off
    constexpr ALCint kAttributes[] = {
        ALC_FREQUENCY, Mixer::kSampleRate,
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
        ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
        ALC_HRTF_SOFT, ALC_FALSE,
        ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE,  // Its own lets the fastest peaks through.
        0};
    // clang-format on
    device_ = alcLoopbackOpenDeviceSOFT(nullptr);
    if (device_) context_ = alcCreateContext(device_, kAttributes);
    if (!context_) LogError("Cannot mix sound: OpenAL has no loopback device");
}

Mix::~Mix() {
    if (context_) {
        {
            const Current current(context_);
            streams_.clear();
        }
        alcDestroyContext(context_);
    }
    if (device_) alcCloseDevice(device_);
}

void Mix::Start(const Mixer::Voice& voice) {
    if (!context_) return;
    const Current current(context_);
    streams_.emplace_back(voice);
}

void Mix::Stop(int voice) {
    for (Stream& stream : streams_) {
        if (stream.VoiceId() == voice) stream.FadeOut();
    }
}

void Mix::Render(std::span<float> samples) {
    if (!context_) {
        std::fill(samples.begin(), samples.end(), 0.0f);
        return;
    }
    const Current current(context_);
    for (std::size_t done = 0; done < samples.size(); done += kBlockValues) {
        streams_.remove_if([](Stream& stream) { return !stream.Advance(); });
        const std::size_t values = std::min(kBlockValues, samples.size() - done);
        alcRenderSamplesSOFT(device_, &samples[done], values / Mixer::kChannels);
    }
    limiter_.Process(samples);
}

}  // namespace engine
