#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

/// A bone relative to its parent.
struct BonePose {
    Vec3 position;
    Quat rotation;
};

/// The named values that steer a controller. Bools are 0 and 1; a name never set reads 0.
class AnimatorParameters {
public:
    float Get(std::string_view name) const;
    void Set(std::string_view name, float value);

private:
    std::map<std::string, float, std::less<>> values_;
};

/// Calls the handler bound to `name` when playback passes `time`.
struct ClipEvent {
    float time = 0;
    std::string name;
    int argument = 0;
};

/// One motion of a skeleton.
class AnimationClip {
public:
    /// Writes the pose at `time`, which lies within the clip, one entry for each of the animator's bones.
    using Sampler = std::function<void(float time, const AnimatorParameters&, std::span<BonePose> pose)>;

    float duration = 1;  ///< Seconds, above 0.
    bool looping = false;
    Sampler sample;
    /// Root motion: how far forward the clip has carried the root by `time`, in the root's own units.
    std::function<float(float time)> travel;
    /// In order of time.
    std::vector<ClipEvent> events;

    // `elapsed` counts from the start of playback and runs on past the clip's end.

    float TimeAt(float elapsed) const;
    float TravelAt(float elapsed) const;
    /// Appends the events from `from` up to but not including `to`, once for each pass.
    void CollectEvents(float from, float to, std::vector<const ClipEvent*>& due) const;
};

}  // namespace engine
