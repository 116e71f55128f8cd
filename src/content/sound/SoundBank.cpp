#include "content/sound/SoundBank.h"

#include <fmt/core.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Files.h"

namespace content {
namespace {

/// A run of takes of one baked effect (see tools/bake). All files are equally loud, so the volumes here are
/// the whole mix: the moments that matter on top, footsteps and music at the bottom.
struct Takes {
    const char* effect;
    float volume;
    int count = 1;
    int first = 1;
};

constexpr int kSongs = 12;
constexpr float kSongVolume = 0.4f;
constexpr float kCrowdLoopVolume = 0.16f;

constexpr Takes kWhoosh{"whoosh", 0.55f};
constexpr Takes kExplosion{"explosion", 1};
constexpr Takes kShudder{"shudder", 0.6f};
constexpr Takes kGlass{"glass", 1};
constexpr Takes kBell{"bell", 0.8f};
constexpr Takes kDarts{"dart", 0.9f, 2};
constexpr Takes kCannon{"cannon", 1};

std::vector<Takes> TakesOf(SoundSet set) {
    using enum SoundSet;
    switch (set) {
        case jump: return {kWhoosh, {"effort", 0.3f, 3}, {"swish", 0.35f, 2}};
        case ball: return {kExplosion, {"bounce", 0.4f, 5}};
        case ballBounce: return {{"bounce", 0.42f, 5}};
        case ragdoll: return {kGlass, {"slam", 0.9f, 3}, kShudder};
        case backboard: return {{"board", 0.8f, 3}};
        case rim: return {{"rim", 0.6f, 3}};
        case net: return {{"net", 0.7f, 3}};
        case bodyHit: return {{"body", 0.8f, 4}};

        case floor: return {{"body", 0.9f}, {"step", 0.38f, 13}, {"body", 0.9f, 1, 2}, {"bounce", 0.35f, 5}};
        case crowd:
            return {{"murmur", 0.3f},
                    {"cheer", 0.52f, 7},
                    {"groan", 0.55f, 3},
                    {"swell", 0.55f, 2},
                    {"roar", 0.85f}};
        case recorder: return {kWhoosh, {"body", 0.8f}, kExplosion, kGlass, kShudder, kDarts, kBell};
        case music: return {};

        case score: return {{"unlock", 0.6f}, {"pop", 0.45f}, {"fanfare", 0.6f}, {"net", 0.7f}};
        case menu: return {{"click", 0.5f, 3}};
        case spawnMenu: return {{"spawn", 0.5f}, {"refusal", 0.45f}};

        case metalProp: return {{"tubes", 0.4f, 3}};
        case canProp: return {{"can", 0.5f, 3}};
        case plasticProp: return {{"plastic", 0.55f, 3}};
        case woodProp: return {{"wood", 0.55f, 3}};
        case pinProp: return {{"pin", 0.4f, 3}};
        case treeProp: return {{"leaves", 0.55f, 2}};

        case bumper: return {{"bumper", 0.8f}};
        case blast: return {{"bang", 0.9f}};
        case bell: return {{"launch", 0.8f}, kBell};
        case bowling: return {{"strike", 0.9f}};
        case cannon: return {{"fuse", 0.35f}, kCannon};
        case dartboard: return {{"body", 0.8f}, kDarts};
    }
    return {};
}

/// The sounds of every run: the footsteps and the dribble. They are decoded as the court is first built,
/// rather than at their first play, which in a page on a slow phone would hold up a frame at every new step.
bool HeardInEveryRun(SoundSet set) {
    return set == SoundSet::floor || set == SoundSet::ballBounce;
}

AudioSource& AddSource(Object& object, const std::string& path, float volume, bool decodeNow = false) {
    static std::map<std::string, AudioClip> clips;
    auto clip = clips.find(path);
    if (clip == clips.end()) clip = clips.emplace(path, path).first;
    if (decodeNow) clip->second.Samples();

    AudioSource& source = object.Add<AudioSource>(clip->second);
    source.volume = volume;
    return source;
}

void AddMusic(Object& object) {
    AddSource(object, EffectFile("stands1"), kCrowdLoopVolume).loop = true;
    for (int song = 1; song <= kSongs; ++song)
        AddSource(object, DataFile(fmt::format("songs/{:02}.ogg", song)), kSongVolume);
}

}  // namespace

void AddSounds(Object& object, SoundSet set) {
    if (set == SoundSet::music) AddMusic(object);
    for (const Takes& takes : TakesOf(set)) {
        for (int take = takes.first; take < takes.first + takes.count; ++take)
            AddSource(object, EffectFile(fmt::format("{}{}", takes.effect, take)), takes.volume,
                      HeardInEveryRun(set));
    }
}

}  // namespace content
