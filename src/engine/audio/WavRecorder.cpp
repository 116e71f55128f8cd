/*
 * Opens a 16-bit WAV file and appends each block that the mixer raises while the recorder is
 * attached.
 */
#include "engine/audio/WavRecorder.h"

#include <sndfile.h>

#include <stdexcept>

#include "engine/audio/Mixer.h"

namespace engine {

WavRecorder::WavRecorder(Mixer& mixer, const std::string& path) : mixer_(mixer) {
    SF_INFO info{.samplerate = Mixer::kSampleRate,
                 .channels = Mixer::kChannels,
                 .format = SF_FORMAT_WAV | SF_FORMAT_PCM_16};
    file_ = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file_) throw std::runtime_error("cannot write " + path + ": " + sf_strerror(nullptr));
    // Attached last: when the constructor throws, the destructor does not run, and the handler
    // would stay behind on a dead object.
    mixer_.Mixed.Attach(this, &WavRecorder::Write);
}

WavRecorder::~WavRecorder() {
    mixer_.Mixed.Detach(this, &WavRecorder::Write);
    sf_close(file_);
}

void WavRecorder::Write(std::span<const float> samples) {
    sf_write_float(file_, samples.data(), samples.size());
}

}  // namespace engine
