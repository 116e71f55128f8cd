/*
 * Synthesises the sounds of the court, from a bounce and a footstep to breaking glass. The recipes
 * mostly stack short thumps, noise bursts and rings through `Layers` or `Add`, which scale a part
 * by its own peak, so the number after a part is its level in the mix and the next one its delay
 * in seconds. The dice vary pitch, length and timing between takes. The recipes add no echo
 * themselves; `CourtEffects` pairs them with a name, a number of takes and a room.
 */
#include "Effects.h"
#include "Voice.h"

namespace bake {
namespace {

/// The air inside a ball, which gives a bounce its ping.
const std::vector<float> kSphereModes{1, 1.61f, 2.16f, 2.17f, 2.71f, 2.85f, 3.25f, 3.5f};
/// A steel hoop. Each mode is split in two by the bracket, so it beats.
const std::vector<float> kHoopModes{1, 1.02f, 2.83f, 2.87f, 5.42f, 5.5f, 8.77f, 8.85f, 12.9f};

// The ring on `kSphereModes` is kept low but lasts longest, about 0.42 s against 0.2 s for the
// thump, so the ping is what lingers.
Signal Bounce(Dice& dice) {
    return Layers({{Thump(dice.Near(210), dice.Near(88), 0.2f)},
                   {Burst(dice, 1100, 0.7f, 0.035f), 0.7f},
                   {Ring(dice, dice.Near(150), kPlateModes, 0.14f), 0.45f},
                   {Ring(dice, dice.Near(945, 0.02f), kSphereModes, 0.42f), 0.24f}});
}

Signal Squeak(Dice& dice) {
    const float hz = dice.Between(1700, 2600), length = dice.Between(0.06f, 0.13f);
    // With `hz` 2000 and `length` 0.1 the pitch climbs from 1600 to 2000 Hz in 0.03 s, stays near
    // that until 0.06 s and ends at 2300 Hz.
    const Curve pitch{
        {0, hz * 0.8f}, {length * 0.3f, hz}, {length * 0.6f, dice.Near(hz)}, {length, hz * 1.15f}};
    // The shortest squeak is 0.06 s, which puts the third point at 0.042 s, still after the one at
    // 0.012 s. `Curve::At` relies on ascending times.
    return Shaped(Filtered(Saw(pitch, length), Pass::band, 3200, 1.2f),
                  {{0, 0}, {0.012f, 1}, {length * 0.7f, 0.7f}, {length, 0}});
}

Signal Step(Dice& dice) {
    // The second burst comes 20 to 40 ms after the other layers, so a step has two contacts with
    // the floor.
    Signal step = Layers({{Thump(dice.Near(150), dice.Near(70), 0.13f)},
                          {Ring(dice, dice.Near(170, 0.2f), kWoodModes, 0.12f), 0.6f},
                          {Burst(dice, 700, 0.8f, 0.05f), 0.6f},
                          {Burst(dice, 1900, 0.8f, 0.06f), 0.3f, dice.Between(0.02f, 0.04f)}});
    if (dice.Chance(0.35f)) Add(step, Squeak(dice), 0.17f, 0.03f);
    return step;
}

Signal BodyHit(Dice& dice) {
    // Shared by the last two layers, so that the light thump and its burst land together as one
    // second impact.
    const float limb = dice.Between(0.06f, 0.12f);
    return Layers({{Thump(dice.Near(160), dice.Near(52), 0.32f)},
                   {Burst(dice, 330, 0.7f, 0.16f), 0.9f},
                   {Burst(dice, 1500, 0.6f, 0.05f), 0.55f},
                   {Ring(dice, dice.Near(110), kPlateModes, 0.25f), 0.4f},
                   {Thump(190, 90, 0.12f), 0.35f, limb},
                   {Burst(dice, 900, 0.7f, 0.06f), 0.3f, limb}});
}

Signal Whoosh(Dice& dice) {
    // `Air` takes its length from the last point, 0.62 s, and applies the curve twice, so 0.65 is
    // heard as about 0.42.
    const Curve level{{0, 0.2f}, {0.13f, 1}, {0.3f, 0.65f}, {0.62f, 0}};
    return Layers({{Air(dice, {{0, 260}, {0.16f, 1250}, {0.6f, 520}}, 1.3f, level)},
                   {Air(dice, {{0, 110}, {0.16f, 300}, {0.6f, 140}}, 1, level), 0.6f},
                   {Air(dice, {{0, 1500}, {0.2f, 4200}, {0.6f, 2400}}, 3, level), 0.2f}});
}

Signal Swish(Dice& dice) {
    const float top = dice.Between(1600, 3200), length = dice.Between(0.22f, 0.34f);
    // The level peaks at 40% of the length, just when the pitch reaches `top`.
    const Curve level{{0, 0}, {length * 0.4f, 1}, {length, 0}};
    return Layers({{Air(dice, {{0, top / 3}, {length * 0.4f, top}, {length, top / 2}}, 2.5f, level)},
                   {Shaped(Filtered(Crackle(dice, 1500, length), Pass::band, 2500), level), 0.3f}});
}

/// The athlete's "hup".
Signal Effort(Dice& dice) {
    const float hz = dice.Between(135, 175), length = dice.Between(0.15f, 0.22f);
    const Vowel vowel = dice.Chance(0.5f) ? kUh : kAh;
    // The breath is silent from 0.08 s on and the grunt enters at 0.04 s, so the two overlap.
    const Call breath{vowel, vowel, hz, {{0, 0}, {0.03f, 1}, {0.08f, 0}}, 1, 6};
    const Call grunt{vowel,
                     kUh,
                     {{0, hz}, {0.04f, hz * 1.2f}, {length, hz * 0.8f}},
                     {{0, 0}, {0.02f, 1}, {length * 0.6f, 0.6f}, {length, 0}},
                     1,
                     0.5f};
    return Layers(
        {{Voiced(dice, breath), 0.35f}, {Filtered(Voiced(dice, grunt), Pass::low, 2600), 1, 0.04f}});
}

/// Loose bolts: clicks that come ever more softly.
Signal Rattle(Dice& dice, float hz, float period, int count) {
    // The factor 1.0f keeps `i / count` from being an integer division, which would give 0 for
    // every click. With 8 clicks the level runs from 1 through 0.14 at the fifth to 0.03 at the
    // last.
    Signal rattle;
    for (int i = 0; i < count; ++i)
        Add(rattle, Ring(dice, dice.Near(hz, 0.04f), kPlateModes, 0.05f), std::pow(0.02f, 1.0f * i / count),
            i * period);
    return rattle;
}

Signal RimClank(Dice& dice) {
    // At 265 Hz the modes 1 and 1.02 lie 5.3 Hz apart, which is how often they beat each second.
    return Layers({{Ring(dice, dice.Near(265), kHoopModes, 0.75f)},
                   {Burst(dice, 2800, 0.8f, 0.03f), 0.7f},
                   {Thump(200, 95, 0.14f), 0.6f},
                   {Rattle(dice, 620, dice.Near(0.034f), 8), 0.35f, 0.03f}});
}

/// The rim takes the athlete's weight and its spring groans.
Signal RimSlam(Dice& dice) {
    const float creak = dice.Near(55, 0.2f);
    // The narrow filter keeps the overtones near 1300 Hz and little of the slow saw's own pitch,
    // so its jumps are heard as a creak, not as a bass note.
    const Signal spring =
        Filtered(Saw({{0, creak}, {0.4f, creak * 0.55f}}, 0.4f), Pass::band, dice.Near(1300), 9);
    return Layers({{Thump(dice.Near(170), 55, 0.4f)},
                   {Ring(dice, dice.Near(205), kHoopModes, 0.8f), 0.9f},
                   {Burst(dice, 1800, 0.6f, 0.07f), 0.8f},
                   {Rattle(dice, 430, dice.Near(0.045f), 11), 0.45f, 0.04f},
                   {Shaped(spring, {{0, 0}, {0.1f, 1}, {0.4f, 0}}), 0.22f, 0.08f}});
}

/// The rim snaps back and shudders.
Signal RimBounce(Dice& dice) {
    // Rings of about 0.22 s start every 0.066 s and so overlap. Each has 0.78 of the level before
    // it, which leaves 0.04 for the fourteenth. The rattle below uses the same period to stay in
    // step.
    Signal shudder;
    for (int i = 0; i < 14; ++i)
        Add(shudder, Ring(dice, 230, kHoopModes, 0.22f), std::pow(0.78f, i), i * 0.066f);
    return Layers({{shudder}, {Thump(150, 70, 0.3f), 0.7f}, {Rattle(dice, 700, 0.066f, 12), 0.4f, 0.02f}});
}

Signal BoardHit(Dice& dice) {
    return Layers({{Ring(dice, dice.Near(105), kPlateModes, 0.5f)},
                   {Thump(dice.Near(180), 65, 0.22f), 0.8f},
                   {Burst(dice, 1300, 0.7f, 0.05f), 0.65f},
                   {Ring(dice, dice.Near(640), kPlateModes, 0.2f), 0.3f},
                   {Rattle(dice, 380, dice.Near(0.05f), 7), 0.25f, 0.05f}});
}

Signal Net(Dice& dice) {
    // The moment the net snaps. Level and pitch peak here and the burst and thump start here, so a
    // change moves them together.
    const float snap = dice.Between(0.11f, 0.16f);
    const Curve level{{0, 0.3f}, {snap, 1}, {snap + 0.07f, 0.5f}, {0.42f, 0}};
    return Layers({{Air(dice, {{0, 2200}, {snap, dice.Near(4600)}, {0.4f, 2800}}, 0.9f, level)},
                   {Shaped(Filtered(Crackle(dice, 2500, 0.42f), Pass::band, 3000, 1), level), 0.6f},
                   {Burst(dice, 900, 1, 0.08f), 0.8f, snap},
                   {Thump(240, 130, 0.08f), 0.3f, snap}});
}

Signal Glass(Dice& dice) {
    Signal glass = Layers({{Burst(dice, 3800, 0.4f, 0.45f)},
                           {Burst(dice, 1200, 0.6f, 0.1f), 0.9f},
                           {Thump(190, 60, 0.3f), 0.7f},
                           {Decaying(Filtered(Crackle(dice, 3000, 1.2f), Pass::high, 2500), 1.2f), 0.8f}});
    const auto shard = [&](float level, float at) {
        // `Add` scales the ring to the given level whatever modes it has; `Ring` leaves out those
        // above 40% of the sample rate.
        Add(glass, Ring(dice, dice.Between(1700, 6500), kBarModes, dice.Between(0.05f, 0.3f)),
            level * dice.Between(0.2f, 1), at);
    };
    // Squaring the draw crowds the shards towards the start: half of them fall within the first
    // 0.11 s.
    for (int i = 0; i < 70; ++i) shard(0.3f, std::pow(dice.Between(0, 1), 2.0f) * 0.45f);
    // They reach the floor.
    for (int i = 0; i < 90; ++i) {
        const float late = std::pow(dice.Between(0, 1), 1.8f);
        // The factor 1.1 keeps the last shards audible: the level sinks from 0.264 at 0.6 s to
        // 0.024 at 1.7 s, before the shard's own random share.
        shard(0.24f * (1.1f - late), 0.6f + late * 1.1f);
    }
    return glass;
}

}  // namespace

Signal Explosion(Dice& dice, float size) {
    // `size` stretches times and leaves pitches alone, so 0.45 gives 1.08 s. It must be above 0,
    // or the points of `darkening` would coincide.
    const float length = 2.4f * size;
    const Curve darkening{{0, 5000}, {0.08f * size, 1300}, {0.5f * size, 380}, {length, 110}};
    const Signal fire = Decaying(Filtered(Noise(dice, length), Pass::low, darkening), length);
    const Signal debris = Filtered(Crackle(dice, {{0, 900}, {length, 20}}, length), Pass::band, 1700, 1.2f);
    // Driving the fire after its decay lifts the tail: a sample at a tenth of the peak comes out
    // at tanh(0.4), about 0.38, while the peak itself stays just below 1. The outer drive then
    // presses the layers together.
    return Driven(Layers({{Burst(dice, 2200, 0.4f, 0.09f), 0.8f},
                          {Thump(150, 40, 1.1f * size), 0.7f},
                          {Driven(fire, 4)},
                          {Decaying(debris, length, 0.15f), 0.22f, 0.05f}}),
                  1.8f);
}

std::vector<Effect> CourtEffects() {
    // `make` takes the dice alone, hence the lambda that fixes the size of the explosion.
    return {
        {"bounce", 5, kHall, Bounce},
        {"step", 13, kCloseBy, Step},
        {"body", 4, kCloseBy, BodyHit},
        {"whoosh", 1, kCloseBy, Whoosh},
        {"swish", 2, kCloseBy, Swish},
        {"effort", 3, kCloseBy, Effort},
        {"rim", 3, kHall, RimClank},
        {"slam", 3, kHall, RimSlam},
        {"shudder", 1, kHall, RimBounce},
        {"board", 3, kHall, BoardHit},
        {"net", 3, kCloseBy, Net},
        {"glass", 1, kHall, Glass},
        {"explosion", 1, kHall, [](Dice& dice) { return Explosion(dice, 1); }},
    };
}

}  // namespace bake
