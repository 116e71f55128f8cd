#pragma once

#include <functional>
#include <string>

#include "Room.h"

namespace bake {

/// A recipe. Its takes become the files <name>1.wav, <name>2.wav and so on, all equally loud.
struct Effect {
    std::string name;
    int takes;
    Room room;
    std::function<Signal(Dice&)> make;
    /// Above 0: the sound is a seamless loop of that many seconds, its end folded over its start.
    float loopLength = 0;
};

std::vector<Effect> CourtEffects();
std::vector<Effect> PropEffects();
std::vector<Effect> ScreenEffects();
std::vector<Effect> CrowdEffects();

// The overtones of common shapes, for `Ring`.
inline const std::vector<float> kBarModes{1, 2.76f, 5.4f, 8.93f};
inline const std::vector<float> kPlateModes{1,    1.59f, 2.14f, 2.3f, 2.65f, 2.92f,
                                            3.5f, 4.06f, 4.83f, 5.9f, 7.2f};
inline const std::vector<float> kWoodModes{1, 1.73f, 2.57f, 3.41f, 4.64f, 6.2f};

/// A blast with its rumble; `size` 1 lasts about two seconds.
Signal Explosion(Dice& dice, float size);

}  // namespace bake
