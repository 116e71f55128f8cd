// OpenAL Soft: with no threads to be had, a loopback device still opens, takes a context and renders a
// playing source's sine into the samples it is asked for.
#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

// Plays half a second of a 440 Hz tone through a loopback device, which mixes only when asked, on
// the calling thread. One block is rendered while the source plays and one after it stops. The
// exit code rests on the source's state and the loudness of both blocks.
int main() {
    // The final 0 keeps a value already set in the environment. This has to come before the first
    // OpenAL call, as the library reads its configuration once.
    setenv("ALSOFT_DRIVERS", "null", 0);
    constexpr int kRate = 48000;
    const ALCint attributes[] = {ALC_FREQUENCY,
                                 kRate,
                                 ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_HRTF_SOFT,
                                 ALC_FALSE,
                                 0};
    ALCdevice* device = alcLoopbackOpenDeviceSOFT(nullptr);
    if (!device) return std::puts("openal: no loopback device"), 1;
    ALCcontext* context = device ? alcCreateContext(device, attributes) : nullptr;
    if (!context) return std::puts("openal: no context"), 1;
    alcSetThreadContext(context);

    std::vector<short> tone(kRate / 2);
    for (std::size_t i = 0; i < tone.size(); ++i)
        tone[i] = static_cast<short>(16000 * std::sin(i * 2 * 3.14159265 * 440 / kRate));
    ALuint buffer = 0, source = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO16, tone.data(), static_cast<ALsizei>(tone.size() * sizeof(short)),
                 kRate);
    alGenSources(1, &source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcePlay(source);

    // Stereo floats take two per frame, so 4800 frames fill 9600 elements. That is a tenth of a
    // second, well inside the tone, so the source is still playing when its state is read.
    std::vector<float> silence(2 * 4800), rendered(2 * 4800);
    alcRenderSamplesSOFT(device, rendered.data(), 4800);
    ALint state = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    alSourceStop(source);
    alcRenderSamplesSOFT(device, silence.data(), 4800);
    double loud = 0, quiet = 0;
    // Skips the first 1200 frames (25 ms) of each block, so a fade after the stop doesn't count as
    // sound.
    for (std::size_t i = 2400; i < rendered.size(); ++i)
        loud += rendered[i] * rendered[i], quiet += silence[i] * silence[i];
    loud = std::sqrt(loud / (rendered.size() - 2400));
    quiet = std::sqrt(quiet / (silence.size() - 2400));
    std::printf("openal %s: playing %d, loudness %.3f while playing and %.4f once stopped, error %d\n",
                alGetString(AL_VERSION), state == AL_PLAYING, loud, quiet, alGetError());

    // The source goes first, since a buffer still attached to a source can't be deleted.
    alDeleteSources(1, &source);
    alDeleteBuffers(1, &buffer);
    alcSetThreadContext(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
    return state == AL_PLAYING && loud > 0.05 && quiet < 0.001 ? 0 : 1;
}
