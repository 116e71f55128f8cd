#include "content/athlete/Motion.h"
#include "content/athlete/clips/Clips.h"
#include "content/athlete/clips/Shapes.h"

namespace content {
namespace {

constexpr int kTrickNumberCount = 32;
/// Seconds from a trick's last key back to the carry.
constexpr float kRecovery = 0.22f;
/// Seconds from the last key until the trick counts as done and the next may be asked for.
constexpr float kFinish = 0.1f;
/// An event fires up to a frame after its time, and a hand-over must come while both hands are on the ball.
constexpr float kEventLead = 0.012f;

/// The ball-touch events that go with the holds of `keys`, played with the hand of `side`.
std::vector<ClipEvent> BallEvents(const std::vector<StanceKey>& keys, float side) {
    const auto both = [](const StanceKey& key) {
        return key.value.left.hold == 1 && key.value.right.hold == 1;
    };
    const auto inRightHand = [&](const StanceKey& key) { return (key.value.right.hold == 1) == (side > 0); };
    const auto oneHand = [&](const StanceKey& key) {
        return inRightHand(key) ? "StartRightBallTouch" : "StartLeftBallTouch";
    };
    std::vector<ClipEvent> events{{0, oneHand(keys.front())}};
    for (std::size_t i = 1; i + 1 < keys.size(); ++i) {
        if (!both(keys[i])) continue;
        const float time = keys[i].time - kEventLead;
        if (!both(keys[i + 1])) {
            events.push_back({time, oneHand(keys[i + 1])});
        } else if (!both(keys[i - 1])) {
            events.push_back(
                {time, inRightHand(keys[i - 1]) ? "StartBothBallTouchRight" : "StartBothBallTouchLeft"});
        }
    }
    return events;
}

/// The showpieces get a cheer from the crowd at their height.
const char* CheerOf(int trick) {
    switch (trick) {
        case 3:
        case 4: return "Cheer2";  // Behind the Back, Figure Eight
        case 6:
        case 16: return "Cheer4";  // Windmill, Tomahawk
        case 11:
        case 12:
        case 17: return "Cheer5";  // Between the Legs, Superman, Karate Kick
        default: return nullptr;
    }
}

}  // namespace

AnimationClip TrickClip(const Trick& trick, float side) {
    const float duration = trick.keys.back().time + kRecovery;
    std::vector<StanceKey> keys{{0, shapes::kCarry}};
    keys.insert(keys.end(), trick.keys.begin(), trick.keys.end());
    keys.push_back({duration, ForHand(trick.ChangesHands() ? -1 : 1, shapes::kCarry)});

    AnimationClip clip = StanceClip(duration, Performance(keys), side);
    clip.events = BallEvents(keys, side);
    clip.events.insert(clip.events.begin(), {0, "TrickBegun"});
    if (const char* cheer = CheerOf(trick.number)) clip.events.push_back({trick.keys[1].time, cheer});
    clip.events.push_back({trick.keys.back().time + kFinish, "TrickReset", trick.number});
    return clip;
}

std::vector<std::string> TrickClipNames() {
    std::vector<std::string> names(kTrickNumberCount, "Freestyle");
    for (const Trick& trick : Tricks()) names[trick.number] = trick.name;
    return names;
}

}  // namespace content
