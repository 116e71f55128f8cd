/*
 * Renders a song one part at a time through a single FluidSynth instance and mixes the results in
 * stereo. A part's notes become a time-sorted list of cues, and the synth renders audio up to each
 * cue before acting on it. Each part is scaled by its own measured loudness before it joins the
 * mix, so the balance comes from the song and not from the sound font.
 */
#include "Band.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <stdexcept>

namespace bake {
namespace {

constexpr int kRate = 32'000;  ///< Enough for music that plays behind a game, and a third quicker to bake.
constexpr float kTail = 1.5f;  ///< Seconds for the last chord to die away.
constexpr float kSongLoudness = 0.1f;
constexpr float kPhraseSeconds = 6;  ///< A part's level is that of its loudest phrase.

constexpr int kChannel = 0, kDrumBank = 128;
constexpr int kPanControl = 10, kReverbControl = 91;
constexpr int kBassBelow = 40;  ///< Parts that reach below this key stay dry, like the drums.

// No one plays exactly on the grid, or twice with the same strength.
constexpr float kTimingSlack = 0.004f;
constexpr int kVelocitySlack = 6;

struct Cue {
    std::size_t sample;
    int key;
    int velocity;  ///< 0 ends the note.
};

float SecondsAt(const Song& song, float step) {
    const float lateness = 1 - std::abs(std::fmod(step, 2.0f) - 1);
    return (step + song.swing * lateness) * 15 / song.tempo;
}

std::vector<Cue> CuesOf(const Song& song, const Part& part) {
    // Seeded from the program, so the slack is the same in every bake.
    std::minstd_rand chance(part.program + 1);
    const auto sampleAt = [&](float step, float late) {
        return static_cast<std::size_t>((SecondsAt(song, step) + late) * kRate);
    };
    std::vector<Cue> cues;
    for (const Note& note : part.notes) {
        // One delay serves both the start and the end of a note, so the slack shifts it without
        // changing its length.
        const float late = kTimingSlack * chance() / static_cast<float>(chance.max());
        const int velocity = note.velocity - kVelocitySlack + chance() % (2 * kVelocitySlack + 1);
        cues.push_back({sampleAt(note.step, late), note.key, velocity});
        // A drum hit gets no ending cue and rings out by itself.
        if (!part.IsDrums()) cues.push_back({sampleAt(note.step + note.length, late), note.key, 0});
    }
    // Rendering only moves forward, so the cues must be in order: `sample - done` is unsigned and
    // would wrap. A stable sort keeps cues on the same sample in the order they were added.
    std::ranges::stable_sort(cues, {}, &Cue::sample);
    return cues;
}

class Synth {
public:
    explicit Synth(const std::string& soundFont) {
        fluid_settings_setnum(settings_.get(), "synth.sample-rate", kRate);
        fluid_settings_setint(settings_.get(), "synth.dynamic-sample-loading", 1);
        fluid_settings_setint(settings_.get(), "synth.lock-memory", 0);
        fluid_settings_setint(settings_.get(), "synth.chorus.active", 0);
        fluid_settings_setnum(settings_.get(), "synth.reverb.room-size", 0.55);
        fluid_settings_setnum(settings_.get(), "synth.reverb.damp", 0.4);
        synth_.reset(new_fluid_synth(settings_.get()));
        font_ = fluid_synth_sfload(synth_.get(), soundFont.c_str(), /*reset_presets=*/0);
        if (font_ == FLUID_FAILED) throw std::runtime_error("cannot load the sound font " + soundFont);
    }

    /// Overwrites the whole of `track`.
    void Play(const Song& song, const Part& part, Track& track) {
        fluid_synth_t* synth = synth_.get();
        // One synth plays all the parts, so whatever still sounds from the last one must not leak
        // into this one.
        fluid_synth_all_sounds_off(synth, kChannel);
        if (fluid_synth_program_select(synth, kChannel, font_, part.IsDrums() ? kDrumBank : 0,
                                       part.program) != FLUID_OK)
            throw std::runtime_error("the sound font has no instrument for " + part.name);
        // Shifts -64..63 to the controller's 0..127, with 64 in the centre.
        fluid_synth_cc(synth, kChannel, kPanControl, 64 + part.pan);
        fluid_synth_cc(synth, kChannel, kReverbControl, part.lowest < kBassBelow ? 0 : 45);
        fluid_synth_reverb_on(synth, -1, part.lowest >= kBassBelow);

        std::size_t done = 0;
        const auto renderTo = [&](std::size_t sample) {
            // The track is interleaved stereo: both channels write to the same buffer, at offsets
            // 0 and 1 with a stride of 2.
            float* out = track.samples.data() + 2 * done;
            fluid_synth_write_float(synth, sample - done, out, 0, 2, out, 1, 2);
            done = sample;
        };
        for (const Cue& cue : CuesOf(song, part)) {
            renderTo(cue.sample);
            fluid_synth_noteon(synth, kChannel, cue.key, cue.velocity);
        }
        renderTo(track.samples.size() / 2);
    }

private:
    // Declared before `synth_` so that it is destroyed after it, as the synth depends on its
    // settings.
    std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> settings_{new_fluid_settings(),
                                                                             delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> synth_{nullptr, delete_fluid_synth};
    int font_ = 0;
};

}  // namespace

Track Perform(const Song& song, const std::string& soundFont) {
    Synth synth(soundFont);
    const auto length = static_cast<std::size_t>((SecondsAt(song, song.steps) + kTail) * kRate);
    Track mix{kRate, std::vector<float>(2 * length)}, alone = mix;
    for (const Part& part : song.parts) {
        synth.Play(song, part, alone);
        const float loudness = alone.Loudness(kPhraseSeconds);
        // Also protects the division below from a loudness of zero.
        if (loudness < 1e-5f) throw std::runtime_error(part.name + " is silent");
        // A level of -6 dB gives a factor of about 0.5 on top of the evened loudness.
        const float gain = std::pow(10.0f, part.level / 20) / loudness;
        for (std::size_t i = 0; i < mix.samples.size(); ++i) mix.samples[i] += alone.samples[i] * gain;
    }
    mix.Amplify(kSongLoudness / mix.Loudness(SecondsAt(song, song.steps)));
    mix.SoftenPeaks();
    mix.FadeOut(kTail);
    return mix;
}

}  // namespace bake
