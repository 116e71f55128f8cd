#include "Room.h"

#include <array>

namespace bake {
namespace {

/// In samples; prime, so that their echoes never line up.
constexpr std::array kWallDelays{1051, 1327, 1601, 1907, 2251, 2593, 2939, 3299};
constexpr std::array kScatterDelays{113, 241, 379, 557};
constexpr float kScatter = 0.6f;
/// The share of a change that passes each reflection: the rest of the treble is soaked up.
constexpr float kWallBrightness = 0.55f;

/// Smears each click into many with all-pass filters, so that the echoes are a wash and not a flutter.
Signal Scattered(Signal signal) {
    for (const int delay : kScatterDelays) {
        Signal line(delay);
        for (std::size_t i = 0; i < signal.size(); ++i) {
            const float delayed = line[i % delay];
            line[i % delay] = signal[i] + kScatter * delayed;
            signal[i] = delayed - kScatter * line[i % delay];
        }
    }
    return signal;
}

/// The path to one wall and back.
struct Wall {
    Signal line;
    float loss = 0;
    float echo = 0;
};

}  // namespace

Track InRoom(const Signal& signal, Room room) {
    Signal dry = Filtered(signal, Pass::high, 30);
    dry.resize(dry.size() + Samples(room.decay));
    const Signal sent = Scattered(Filtered(dry, Pass::high, 140));

    std::vector<Wall> walls;
    for (const int delay : kWallDelays)
        walls.push_back({Signal(delay), std::pow(0.001f, TimeOf(delay) / room.decay)});

    Track track{kRate};
    for (std::size_t i = 0; i < dry.size(); ++i) {
        std::array<float, 2> ears{};
        for (std::size_t w = 0; w < walls.size(); ++w) {
            Wall& wall = walls[w];
            wall.echo += kWallBrightness * (wall.line[i % wall.line.size()] * wall.loss - wall.echo);
            ears[w % 2] += wall.echo;
        }
        // Every wall feeds all the others, through a reflection that keeps their energy.
        const float shared = (ears[0] + ears[1]) * 2 / walls.size();
        for (std::size_t w = 0; w < walls.size(); ++w)
            walls[w].line[i % walls[w].line.size()] =
                walls[w].echo - shared + (w % 4 < 2 ? sent[i] : -sent[i]);
        for (const float ear : ears) track.samples.push_back(dry[i] + room.echo * ear / 2);
    }
    return track;
}

}  // namespace bake
