/*
 * Stores a controller's named parameters and turns elapsed playback time, which may run on past a
 * clip's end, into a time within the clip, a distance travelled and the events that fell due.
 */
#include "engine/animation/AnimationClip.h"

namespace engine {

float AnimatorParameters::Get(std::string_view name) const {
    const auto found = values_.find(name);
    return found == values_.end() ? 0 : found->second;
}

void AnimatorParameters::Set(std::string_view name, float value) {
    if (const auto found = values_.find(name); found != values_.end()) {
        found->second = value;
    } else {
        values_.emplace(name, value);
    }
}

float AnimationClip::TimeAt(float elapsed) const {
    return looping ? std::fmod(elapsed, duration) : std::min(elapsed, duration);
}

float AnimationClip::TravelAt(float elapsed) const {
    if (!travel) return 0;
    const float time = TimeAt(elapsed);
    // At 2.5 s in a 1 s loop the time is 0.5, so this is 2. Rounding absorbs float error in the
    // division.
    const float passes = looping ? std::round((elapsed - time) / duration) : 0;
    return passes * travel(duration) + travel(time);
}

void AnimationClip::CollectEvents(float from, float to, std::vector<const ClipEvent*>& due) const {
    // An event on the very end of a pass belongs to it, so look one pass back.
    const int firstPass = looping ? std::max(0, static_cast<int>(from / duration) - 1) : 0;
    const int lastPass = looping ? static_cast<int>(to / duration) : 0;
    for (int pass = firstPass; pass <= lastPass; ++pass) {
        for (const ClipEvent& event : events) {
            const float moment = static_cast<float>(pass) * duration + event.time;
            // Half open, so an event on the boundary between two frames is collected by the later
            // one only.
            if (from <= moment && moment < to) due.push_back(&event);
        }
    }
}

}  // namespace engine
