/*
 * Makes the sounds of things that get hit, launched or lit. A `Stuff` describes a material;
 * `Knock` strikes it once and `Clatter` lets it tumble, so a new material needs just a constant
 * and an entry in `PropEffects`. The other recipes layer their own parts, several of them
 * borrowing `Knock` for a wooden or pin-like contact, and the cannon is built on the shared
 * `Explosion`.
 */
#include "Effects.h"

namespace bake {
namespace {

// The first two modes nearly coincide, so they beat: at 1046 Hz they are 6.3 Hz apart.
const std::vector<float> kBellModes{1, 1.006f, 2.32f, 2.335f, 3.9f, 4.25f, 5.7f, 7.6f};

/// What a prop is made of.
struct Stuff {
    // The pitch of the lowest mode, which `Clatter` varies from take to take. `Knock` is handed
    // its pitch separately and doesn't read this.
    float hz;
    // Multiples of that pitch.
    std::vector<float> modes;
    // Seconds for the lowest mode to die away; `Ring` shortens the higher ones.
    float decay;
    // The centre of the short noise at the moment of contact.
    float contactHz;
    float weight;  ///< The level of its thump.
    int knocks;    ///< It clatters that many times.
};

const Stuff kTubes{520, {1, 1.34f, 2.76f, 3.7f, 5.4f, 7.2f, 8.93f}, 0.42f, 3200, 0.3f, 4};
const Stuff kSheetMetal{
    215, {1, 1.47f, 2.09f, 2.56f, 3.3f, 4.1f, 4.9f, 6.2f, 7.7f, 9.4f, 11.8f, 14.6f}, 0.7f, 2400, 0.4f, 3};
// Copies `kPlateModes`, which is ready by then because the header defines it earlier in this same
// source.
const Stuff kPlastic{165, kPlateModes, 0.15f, 1200, 0.7f, 3};
const Stuff kWood{235, kWoodModes, 0.16f, 1600, 0.6f, 3};
const Stuff kPin{840, {1, 1.52f, 2.2f, 3.1f, 4.3f}, 0.14f, 2600, 0.2f, 3};

Signal Knock(Dice& dice, const Stuff& stuff, float hz) {
    return Layers({{Ring(dice, hz, stuff.modes, stuff.decay)},
                   {Burst(dice, stuff.contactHz, 0.7f, 0.035f), 0.65f},
                   {Thump(190, 85, 0.13f), stuff.weight}});
}

Signal Clatter(Dice& dice, const Stuff& stuff) {
    // One pitch for the object and then a small deviation for each knock, so the knocks differ but
    // still belong to one thing.
    const float hz = dice.Near(stuff.hz, 0.18f);
    Signal clatter;
    float at = 0, gap = dice.Between(0.07f, 0.12f), level = 1;
    for (int i = 0; i < stuff.knocks; ++i) {
        Add(clatter, Knock(dice, stuff, dice.Near(hz, 0.06f)), level, at);
        // Gaps and levels shrink as in a real tumble. With a first gap of 0.1 s and factors of 0.7
        // and 0.5, four knocks fall at 0, 0.1, 0.17 and 0.22 s with levels 1, 0.5, 0.25 and 0.125.
        at += gap;
        gap *= dice.Between(0.55f, 0.9f);
        level *= dice.Between(0.35f, 0.6f);
    }
    return clatter;
}

Signal Leaves(Dice& dice) {
    // The level rises again from 0.5 to 0.6 at 0.36 s, a second rustle after the first.
    const Curve level{{0, 0}, {0.05f, 1}, {0.25f, 0.5f}, {0.36f, 0.6f}, {0.8f, 0}};
    return Layers({{Knock(dice, kWood, dice.Near(140))},
                   {Shaped(Filtered(Crackle(dice, 2200, 0.8f), Pass::band, 3800), level), 0.7f},
                   {Air(dice, 4500, 0.6f, level), 0.3f}});
}

Signal Strike(Dice& dice) {
    Signal strike = Layers({{Thump(170, 60, 0.4f)}, {Burst(dice, 500, 0.6f, 0.7f), 0.6f}});
    for (int i = 0; i < 34; ++i) {
        // Serves as both the delay in seconds and the loss of level, so later pins are softer. A
        // draw of 0.5 puts a pin at 0.25 s with a factor of 0.85.
        const float late = std::pow(dice.Between(0, 1), 2.0f);
        Add(strike, Knock(dice, kPin, dice.Near(kPin.hz, 0.3f)), dice.Near(0.75f, 0.3f) * (1.1f - late),
            late);
    }
    return strike;
}

/// A pinball's kick, and a spring's "boing".
Signal Bumper(Dice& dice) {
    constexpr float kLength = 0.8f, kWobbleHz = 17;
    Signal spring(Samples(kLength));
    float phase = 0;
    for (std::size_t i = 0; i < spring.size(); ++i) {
        const float time = TimeOf(i);
        // The phase, here in radians, is summed step by step because the pitch keeps moving, from
        // 150 towards 358 Hz with a wobble of 22%. Multiplying the current pitch by the time
        // instead would bend it wrongly.
        phase += kTwoPi * (150 + 260 * time) * (1 + 0.22f * std::sin(kTwoPi * kWobbleHz * time)) / kRate;
        // The inner sine adds overtones, and its depth falls to nothing at `kLength`, so the
        // spring starts harsh and ends as a pure tone.
        spring[i] = std::sin(phase + 1.6f * std::sin(2 * phase) * (1 - time / kLength));
    }
    return Layers({{Thump(260, 70, 0.25f)},
                   {Burst(dice, 1800, 0.7f, 0.04f), 0.7f},
                   {Decaying(spring, kLength, 0.01f), 0.9f},
                   {Ring(dice, 1320, kBellModes, 0.6f), 0.3f}});
}

/// The mallet's blow, and the weight rattling up its rail for a second.
Signal BellLaunch(Dice& dice) {
    // The pitch stops climbing at 0.95 s and holds, while the level already falls from 0.85 s. The
    // three rising layers share this level and end together at 1 s.
    const Curve rise{{0, 500}, {0.95f, 1700}}, level{{0, 0}, {0.1f, 1}, {0.85f, 0.8f}, {1, 0}};
    return Layers({{Knock(dice, kWood, 150)},
                   {Thump(170, 55, 0.3f), 0.8f},
                   {Shaped(Sine(rise, 1), level), 0.13f},
                   {Air(dice, rise, 6, level), 0.2f},
                   {Shaped(Filtered(Saw({{0, 34}, {1, 16}}, 1), Pass::band, 2600, 5), level), 0.2f}});
}

Signal Bell(Dice& dice) {
    return Layers({{Ring(dice, 1046, kBellModes, 2.6f)}, {Burst(dice, 4200, 0.8f, 0.025f), 0.6f}});
}

Signal Fuse(Dice& dice) {
    constexpr float kLength = 3.2f;
    // The last point sets the length of the hiss, so it has to match the length of the crackle
    // below.
    const Curve level{{0, 0}, {0.04f, 1}, {0.3f, 0.65f}, {3, 0.95f}, {kLength, 0}};
    return Layers({{Air(dice, {{0, 3500}, {kLength, 6500}}, 0.8f, level), 0.5f},
                   {Shaped(Filtered(Crackle(dice, 260, kLength), Pass::band, 3000, 1.5f), level)},
                   {Burst(dice, 1500, 0.6f, 0.3f), 0.6f}});
}

Signal Cannon(Dice& dice) {
    // The smaller, muffled blast that enters at 0.32 s acts as an echo. It lasts 1.2 s and so ends
    // at 1.52 s, within the 1.92 s of the first.
    return Layers({{Explosion(dice, 0.8f)},
                   {Thump(110, 42, 0.9f), 0.6f},
                   {Ring(dice, 98, kBarModes, 0.9f), 0.3f},
                   {Filtered(Explosion(dice, 0.5f), Pass::low, 700), 0.25f, 0.32f}});
}

/// A thunk into cork, and the quiver after it.
Signal Dart(Dice& dice) {
    const float hz = dice.Near(30, 0.15f);
    // The saw is so slow that its jumps come through the narrow filter as separate flutters, which
    // quicken by 30% while their tone drops from 700 to 420 Hz.
    const Signal quiver =
        Filtered(Saw({{0, hz}, {0.8f, hz * 1.3f}}, 0.8f), Pass::band, {{0, 700}, {0.8f, 420}}, 7);
    return Layers({{Thump(dice.Near(240), 80, 0.2f)},
                   {Knock(dice, kWood, dice.Near(190)), 0.8f},
                   {Decaying(quiver, 0.8f), 0.8f, 0.03f}});
}

}  // namespace

std::vector<Effect> PropEffects() {
    const auto clatterOf = [](const Stuff& stuff) {
        // Holds a reference to the material until the effect is made, so `clatterOf` must be given
        // constants that live as long as the program.
        return [&stuff](Dice& dice) { return Clatter(dice, stuff); };
    };
    return {
        {"tubes", 3, kCloseBy, clatterOf(kTubes)},
        {"can", 3, kCloseBy, clatterOf(kSheetMetal)},
        {"plastic", 3, kCloseBy, clatterOf(kPlastic)},
        {"wood", 3, kCloseBy, clatterOf(kWood)},
        {"pin", 3, kCloseBy, clatterOf(kPin)},
        {"leaves", 2, kCloseBy, Leaves},
        {"strike", 1, kHall, Strike},
        {"bumper", 1, kHall, Bumper},
        {"bang", 1, kHall, [](Dice& dice) { return Explosion(dice, 0.45f); }},
        {"launch", 1, kHall, BellLaunch},
        {"bell", 1, kHall, Bell},
        {"fuse", 1, kCloseBy, Fuse},
        {"cannon", 1, kHall, Cannon},
        {"dart", 2, kHall, Dart},
    };
}

}  // namespace bake
