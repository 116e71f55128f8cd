/*
 * Plays small tunes and clicks for the screens. `Marimba`, `Chime` and `Brass` are instruments
 * that take a note in semitones and convert it with `Pitch`; the recipes below place their notes
 * on a timeline in seconds with `Add` or `Layers`. `ScreenEffects` lists the results, the short
 * ones in the small on-screen room and the two celebrations in the hall.
 */
#include "Effects.h"

namespace bake {
namespace {

/// From semitones above middle C.
float Pitch(int semitones) {
    // Negative notes go below middle C: 12 gives 523.26 Hz and -12 gives 130.8 Hz. The divisor is
    // a float so that single semitones count.
    return 261.63f * std::exp2(semitones / 12.0f);
}

// The overtones have a `Ring` of their own, so that they die sooner than the base note and can be
// set to 0.35 as a group.
Signal Marimba(Dice& dice, int note) {
    return Layers({{Ring(dice, Pitch(note), {1}, 0.4f)},
                   {Ring(dice, Pitch(note), {3.98f, 9.9f}, 0.25f), 0.35f},
                   {Burst(dice, 1400, 0.8f, 0.015f), 0.3f}});
}

Signal Chime(Dice& dice, int note) {
    // The modes 1 and 1.003 make a slow shimmer: for note 12 they beat about 1.6 times a second.
    return Layers(
        {{Ring(dice, Pitch(note), {1, 1.003f, 2.76f, 5.4f}, 1.1f)}, {Burst(dice, 6000, 1, 0.01f), 0.2f}});
}

/// Three players on one note.
Signal Brass(Dice& dice, int note, float length) {
    // `length` is how long the note is held, and the release adds 0.12 s. It must be above 0.045,
    // or the points of `brightness` would be out of order.
    const float hz = Pitch(note), end = length + 0.12f;
    Signal section;
    // Small differences in tuning and up to 8 ms in timing keep the three saws from merging into
    // one.
    for (const float tuning : {0.996f, 1.0f, 1.005f})
        Add(section, Saw({{0, hz * 0.97f}, {0.04f, hz * tuning}}, end), 1, dice.Between(0, 0.008f));
    const Curve brightness{{0, hz * 1.5f}, {0.045f, hz * 8}, {length, hz * 4.5f}, {end, hz}};
    // A late player can sound past `end`, but the curve holds its final 0 there.
    return Shaped(Filtered(section, Pass::low, brightness, 1),
                  {{0, 0}, {0.02f, 1}, {length, 0.7f}, {end, 0}});
}

Signal Unlock(Dice& dice) {
    Signal sound =
        Layers({{Ring(dice, 900, kPlateModes, 0.05f), 0.7f},
                {Ring(dice, 620, kPlateModes, 0.09f), 0.9f, 0.07f},
                {Air(dice, {{0, 3000}, {1.2f, 9000}}, 2, {{0, 0}, {0.5f, 1}, {1.3f, 0}}), 0.12f, 0.1f}});
    float at = 0.16f;
    // The steps are 0.075 s apart, from 0.16 to 0.535 s, with the marimba an octave under the
    // chime.
    for (const int note : {12, 16, 19, 24, 28, 31}) {
        Add(sound, Marimba(dice, note - 12), 0.5f, at);
        Add(sound, Chime(dice, note), 0.55f, at);
        at += 0.075f;
    }
    // The loop has already moved `at` past the last note; stepping back lands the brass on it, at
    // 0.535 s.
    for (const int note : {0, 7, 16}) Add(sound, Brass(dice, note, 0.5f), 0.3f, at - 0.075f);
    return sound;
}

Signal Fanfare(Dice& dice) {
    Signal sound;
    // The release makes a chord of 0.07 s last 0.19 s, so chords 0.12 s apart run into each other.
    const auto chord = [&](std::initializer_list<int> notes, float at, float length) {
        for (const int note : notes) Add(sound, Brass(dice, note, length), 0.5f, at);
    };
    chord({2, 7}, 0, 0.07f);
    chord({4, 9}, 0.12f, 0.07f);
    chord({7, 11}, 0.24f, 0.07f);
    chord({-5, 7, 11, 14}, 0.36f, 0.15f);
    chord({7, 11}, 0.6f, 0.07f);
    // The thump, the noise and the chime below share this start of 0.72 s; move them together.
    chord({-5, 2, 11, 14, 19}, 0.72f, 0.65f);
    Add(sound, Thump(140, 98, 0.6f), 0.7f, 0.72f);
    Add(sound, Burst(dice, 7000, 0.6f, 1.5f), 0.45f, 0.72f);
    Add(sound, Chime(dice, 31), 0.35f, 0.72f);
    return sound;
}

/// A bubble that bursts, rising in pitch.
Signal Bubble(Dice& dice, float hz) {
    // The pitch rises 2.6 times within 0.06 s and then holds, and the drive adds overtones to the
    // plain sine.
    return Layers({{Driven(Decaying(Sine({{0, hz}, {0.06f, hz * 2.6f}}, 0.14f), 0.14f, 0.003f), 1.5f)},
                   {Burst(dice, 2400, 1, 0.012f), 0.35f}});
}

Signal Pop(Dice& dice) {
    return Layers({{Bubble(dice, 380)}, {Marimba(dice, 19), 0.45f, 0.045f}});
}

Signal Click(Dice& dice) {
    // The second ring uses the same draw, so it stays a fifth higher in every take.
    const float hz = dice.Near(760, 0.15f);
    return Layers({{Ring(dice, hz, kWoodModes, 0.06f)},
                   {Burst(dice, 3500, 1, 0.012f), 0.5f},
                   {Thump(300, 180, 0.05f), 0.5f},
                   {Ring(dice, hz * 1.5f, kWoodModes, 0.04f), 0.4f, 0.055f}});
}

Signal Spawn(Dice& dice) {
    return Layers({{Bubble(dice, 220)},
                   {Air(dice, {{0, 2600}, {0.3f, 700}}, 1, {{0, 0.6f}, {0.03f, 1}, {0.3f, 0}}), 0.4f},
                   {Marimba(dice, 7), 0.5f, 0.05f},
                   {Marimba(dice, 14), 0.5f, 0.12f}});
}

Signal Refusal(Dice& dice) {
    // Both voices fall by six semitones at 0.14 s, with the brass an octave under the marimba.
    return Layers({{Marimba(dice, -2)},
                   {Brass(dice, -14, 0.05f), 0.5f},
                   {Marimba(dice, -8), 1, 0.14f},
                   {Brass(dice, -20, 0.13f), 0.5f, 0.14f}});
}

}  // namespace

std::vector<Effect> ScreenEffects() {
    return {
        {"unlock", 1, kHall, Unlock},   {"fanfare", 1, kHall, Fanfare}, {"pop", 1, kOnScreen, Pop},
        {"click", 3, kOnScreen, Click}, {"spawn", 1, kOnScreen, Spawn}, {"refusal", 1, kOnScreen, Refusal},
    };
}

}  // namespace bake
