// bake_effects FOLDER [wav|ogg]: synthesises every sound effect into FOLDER, as WAV unless told otherwise.

#include <filesystem>
#include <iostream>
#include <numeric>

#include "Effects.h"

namespace bake {
namespace {

/// Every effect is equally loud over its loudest moment; the game sets their levels against each other.
constexpr float kLoudness = 0.2f;
constexpr float kLoudestMoment = 0.15f;
constexpr float kHighestPeak = 1.3f;  ///< Before the peaks are softened.
/// A tail below this is cut, so that a source is soon free to play again.
constexpr float kSilence = 0.002f;

void FoldIntoLoop(Track& track, float seconds) {
    const std::size_t length = 2 * Samples(seconds);
    for (std::size_t i = length; i < track.samples.size(); ++i) track.samples[i % length] += track.samples[i];
    track.samples.resize(length);
}

void TrimTail(Track& track) {
    std::vector<float>& samples = track.samples;
    while (samples.size() > 2 && std::abs(samples.back()) < kSilence) samples.resize(samples.size() - 2);
    track.FadeOut(0.04f);
}

void Bake(const Effect& effect, int take, const std::filesystem::path& folder, const std::string& format) {
    const std::string name = effect.name + std::to_string(take);
    Dice dice(
        std::accumulate(name.begin(), name.end(), 0U, [](unsigned seed, char c) { return seed * 31 + c; }));
    Track track = InRoom(effect.make(dice), effect.room);
    if (effect.loopLength > 0) FoldIntoLoop(track, effect.loopLength);
    track.Amplify(std::min(kLoudness / track.Loudness(kLoudestMoment), kHighestPeak / track.Peak()));
    track.SoftenPeaks();
    if (effect.loopLength == 0) TrimTail(track);
    track.Write(folder / (name + "." + format));
}

}  // namespace
}  // namespace bake

int main(int argc, char** argv) try {
    using namespace bake;
    const std::string format = argc == 3 ? argv[2] : "wav";
    if (argc < 2 || argc > 3 || (format != "wav" && format != "ogg"))
        throw std::runtime_error("usage: bake_effects FOLDER [wav|ogg]");
    std::filesystem::create_directories(argv[1]);
    for (const auto& family : {CourtEffects(), PropEffects(), ScreenEffects(), CrowdEffects()}) {
        for (const Effect& effect : family) {
            for (int take = 1; take <= effect.takes; ++take) Bake(effect, take, argv[1], format);
        }
    }
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
