/*
 * Builds crowd reactions and the steady murmur of the stands by adding up single synthetic people.
 * A `Mood` holds the settings of one reaction; `React` turns it into shouts, a wash of vowel
 * noise, applause and whistles, then dulls the mix. `Murmur` does the same for talk, with
 * `Chatter` for the speakers. A fresh `Person` is drawn for each voice, so pitch, throat and
 * distance differ within a take.
 */
#include <algorithm>

#include "Effects.h"
#include "Voice.h"

// A crowd is made the way a real one is: of people, each with a voice, a delay and a breath of their own.

namespace bake {
namespace {

// The seconds left after folding. The recipe makes 2 s more and fades over 2 s, so what lies
// between 18 and 20 s fades out just where the first 2 s fade in.
constexpr float kMurmurLoop = 18;

/// What everyone does at once.
struct Mood {
    // Seconds, before `React` varies it from take to take.
    float length;
    int people;
    // Vowels that a shout glides between. At least two pairs are needed, as `React` takes the
    // second vowel of the second pair for the distant noise.
    std::vector<std::pair<Vowel, Vowel>> words;
    float excitement;  ///< Scales everyone's speaking pitch.
    float rise;        ///< The share of a call that it takes to reach its height.
    float endPitch;    ///< Against the height.
    int clappers = 0;
    int whistlers = 0;
};

// The order matters: the second pair gives cheer and roar the noise of `kAh`.
const std::vector<std::pair<Vowel, Vowel>> kHurrahs{{kEe, kEh}, {kEe, kAh}, {kEh, kAh},
                                                    {kOo, kAh}, {kOo, kOo}, {kEh, kEh}};
const Mood kCheer{2.8f, 70, kHurrahs, 2.05f, 0.12f, 0.8f, 26, 2};
const Mood kRoar{4.6f, 130, kHurrahs, 2.3f, 0.08f, 0.85f, 50, 5};
const Mood kGroan{1.9f, 70, {{kOo, kOh}, {kOh, kOh}, {kAh, kOh}, {kOh, kOo}}, 1.7f, 0.16f, 0.58f};
// The late rise sets it apart: it peaks at 0.72 * 3 = 2.16 s, where the cheer peaks at 0.34 s.
const Mood kSwell{3, 70, {{kOo, kOh}, {kOh, kAh}, {kOo, kAh}}, 1.9f, 0.72f, 0.95f, 0, 1};

struct Person {
    explicit Person(Dice& dice)
        : high(dice.Chance(0.42f)),
          hz(dice.Near(high ? 205 : 118, 0.24f)),
          throat(dice.Near(high ? 1.17f : 1, 0.08f)),
          level(0.15f + 0.85f * std::pow(dice.Between(0, 1), 9.0f)) {}

    // Must stay the first member: members are initialised in the order of declaration, and `hz`
    // and `throat` read it.
    bool high;
    float hz, throat;
    // The ninth power does that: a draw of 0.5 gives 0.152 and one of 0.9 gives 0.48.
    float level;  ///< Most are far away.
};

template <class List>
const auto& OneOf(Dice& dice, const List& list) {
    // The cast cuts off the fraction, so taking 0.01 from the size keeps the index in range: six
    // entries give at most 5.99, hence 5. The list must not be empty, and must outlive the
    // reference returned.
    return list[static_cast<std::size_t>(dice.Between(0, list.size() - 0.01f))];
}

Signal Shouts(Dice& dice, const Mood& mood, float length) {
    Signal shouts;
    for (int i = 0; i < mood.people; ++i) {
        const Person person(dice);
        const auto& [from, to] = OneOf(dice, mood.words);
        // Cubed, so that most people start almost at once: in a shout of 2.8 s a draw of 0.5 means
        // a delay of 0.1 s, and the longest is 0.84 s.
        const float delay = std::pow(dice.Between(0, 1), 3.0f) * length * 0.3f;
        // A share of the time that is left, so no breath runs past `length`.
        const float breath = (length - delay) * dice.Between(0.5f, 1);
        const float top = breath * dice.Near(mood.rise, 0.3f), hz = person.hz * mood.excitement;
        const float held = std::lerp(top, breath, 0.45f);
        // The square root puts the held pitch midway in musical terms: an `endPitch` of 0.58 falls
        // by way of 0.76, two equal ratios.
        const Call call{
            from,
            to,
            {{0, hz * 0.72f}, {top, hz}, {held, hz * std::sqrt(mood.endPitch)}, {breath, hz * mood.endPitch}},
            {{0, 0}, {top, 1}, {held, 0.75f}, {breath, 0}},
            person.throat,
            dice.Between(0.12f, 0.4f)};
        Add(shouts, Voiced(dice, call), person.level, delay);
    }
    return shouts;
}

/// The thousands further off, who blur into the noise of a vowel.
Signal Multitude(Dice& dice, const Vowel& vowel, const Curve& level) {
    // Three bands sit on the vowel's own frequencies, raised by 8%, over a fixed low one. Sharing
    // `level` gives them one length and one swell.
    return Layers({{Air(dice, vowel[0] * 1.08f, 1.3f, level)},
                   {Air(dice, vowel[1] * 1.08f, 1.8f, level), 0.55f},
                   {Air(dice, vowel[2] * 1.08f, 1.8f, level), 0.16f},
                   {Air(dice, 260, 0.9f, level), 0.35f}});
}

// No clappers give an empty signal, which `Add` accepts as silence; the groan relies on that.
Signal Applause(Dice& dice, int clappers, float length) {
    Signal applause;
    for (int i = 0; i < clappers; ++i) {
        const float hands = dice.Between(900, 2600), period = dice.Between(0.17f, 0.29f);
        const float level = Person(dice).level, tired = length * dice.Between(0.7f, 1.2f);
        // The period is drawn anew for each clap, so that hands drift apart. The level sinks in a
        // line, to 65% halfway and towards 30% at `tired`.
        for (float at = dice.Between(0.2f, 0.8f); at < tired; at += dice.Near(period))
            Add(applause, Burst(dice, hands, 1.6f, 0.035f), dice.Near(level, 0.3f) * (1 - 0.7f * at / tired),
                at);
    }
    return applause;
}

Signal Whistle(Dice& dice) {
    const float hz = dice.Between(2100, 3000), length = dice.Between(0.45f, 0.9f);
    const Curve pitch{{0, hz * 0.7f},
                      {0.1f, hz},
                      {length * 0.5f, dice.Near(hz)},
                      {length * 0.8f, hz * 1.08f},
                      {length, hz * 0.75f}};
    const Curve level{{0, 0}, {0.07f, 1}, {length * 0.8f, 0.8f}, {length, 0}};
    return Layers({{Shaped(Sine(pitch, length), level)}, {Air(dice, pitch, 14, level), 0.6f}});
}

// The noise ends at 1.1 times the length and so outlasts the shouts.
Signal React(Dice& dice, const Mood& mood) {
    const float length = dice.Near(mood.length, 0.15f), top = length * mood.rise;
    const Curve level{{0, 0.1f}, {top, 1}, {std::lerp(top, length, 0.5f), 0.8f}, {length * 1.1f, 0}};
    Signal crowd = Layers({{Shouts(dice, mood, length)},
                           {Multitude(dice, mood.words[1].second, level), 0.4f},
                           {Applause(dice, mood.clappers, length), 0.9f}});
    for (int i = 0; i < mood.whistlers; ++i)
        Add(crowd, Whistle(dice), dice.Between(0.08f, 0.16f), dice.Between(0.3f, length * 0.65f));
    return Filtered(crowd, Pass::low, 5500);
}

/// One person's talk: syllables in phrases, with pauses between them.
Signal Chatter(Dice& dice, const Person& person, float length) {
    constexpr std::array kVowels{kAh, kEh, kEe, kOh, kOo, kUh};
    Signal talk;
    for (float at = dice.Between(0, 1); at < length;) {
        const float syllable = dice.Between(0.1f, 0.28f), hz = dice.Near(person.hz * 1.15f, 0.18f);
        const Call call{OneOf(dice, kVowels),
                        OneOf(dice, kVowels),
                        {{0, hz}, {syllable, dice.Near(hz, 0.15f)}},
                        {{0, 0}, {0.03f, 1}, {syllable * 0.6f, 0.8f}, {syllable, 0}},
                        person.throat};
        Add(talk, Voiced(dice, call), dice.Between(0.4f, 1), at);
        // A pause follows 15% of the syllables, which makes a phrase about seven syllables long on
        // average.
        at += syllable + (dice.Chance(0.15f) ? dice.Between(0.3f, 1.4f) : 0.02f);
    }
    return talk;
}

/// The stands between plays. It fades in and out over `fade`, at even power where two such fades overlap.
Signal Murmur(Dice& dice, float length, float fade) {
    constexpr int kTalkers = 40;
    Signal talk;
    for (int i = 0; i < kTalkers; ++i) {
        const Person person(dice);
        Add(talk, Chatter(dice, person, length), person.level);
    }
    Signal murmur = Layers({{talk}, {Multitude(dice, kUh, {{0, 1}, {length, 1}}), 0.25f}});
    // No whistle or applause starts in the last 3 s. A murmur of 5 s gets none, since the first
    // would come at 2 s at the earliest.
    for (float at = dice.Between(2, 4); at < length - 3; at += dice.Between(4, 7))
        Add(murmur, dice.Chance(0.4f) ? Whistle(dice) : Applause(dice, 3, 2), dice.Between(0.04f, 0.1f), at);
    // The last syllables can overrun; cutting them off lets the fade below end at the true end.
    murmur.resize(Samples(length));
    // The square root keeps the power even: halfway through, both fades stand at 0.71, and their
    // squares add up to 1.
    for (std::size_t i = 0; i < murmur.size(); ++i)
        murmur[i] *= std::sqrt(std::clamp(std::min(TimeOf(i), length - TimeOf(i)) / fade, 0.0f, 1.0f));
    return Filtered(murmur, Pass::low, 3200);
}

}  // namespace

std::vector<Effect> CrowdEffects() {
    // The inner lambda keeps a reference to the mood and runs later, so pass the constants above
    // and never a temporary.
    const auto reaction = [](const Mood& mood) { return [&mood](Dice& dice) { return React(dice, mood); }; };
    return {
        {"cheer", 7, kStands, reaction(kCheer)},
        {"groan", 3, kStands, reaction(kGroan)},
        {"swell", 2, kStands, reaction(kSwell)},
        {"roar", 1, kStands, reaction(kRoar)},
        {"murmur", 1, kStands, [](Dice& dice) { return Murmur(dice, 5, 1); }},
        {"stands", 1, kStands, [](Dice& dice) { return Murmur(dice, kMurmurLoop + 2, 2); }, kMurmurLoop},
    };
}

}  // namespace bake
