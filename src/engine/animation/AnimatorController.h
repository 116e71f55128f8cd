#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace engine {

/// Compares a parameter with a value.
struct Condition {
    /// `beyond` and `within` compare the parameter's magnitude.
    enum class Test { equal, beyond, within };

    std::string parameter;
    float value = 1;
    Test test = Test::equal;
};

struct Transition {
    int to = 0;      ///< Index of a state of the same layer.
    float fade = 0;  ///< Seconds of cross-fade.
    std::vector<Condition> conditions;
    /// Waits until this share of the clip has played; 1 is after its last event.
    std::optional<float> exitTime;
    /// Enters the new clip as far through as the old one is, so that two gaits keep step.
    bool keepPhase = false;
};

struct AnimatorState {
    std::string name;
    AnimationClip clip;
    /// The first that holds is taken, also while this state is still fading in.
    std::vector<Transition> transitions;
};

/// A state machine whose pose is laid over those of the layers before it. It starts in its first state.
struct AnimatorLayer {
    std::vector<AnimatorState> states;
    /// Indices of the bones that it moves; empty for all.
    std::vector<int> mask;
    float weight = 0;  ///< At the start.
    /// Its rotations are added to the pose below instead of replacing it.
    bool additive = false;
    /// Seconds that the pose takes to follow a jump of the weight from 0 to 1 or back.
    float easeTime = 0;

    int AddState(std::string name, AnimationClip clip) {
        states.push_back({std::move(name), std::move(clip)});
        return static_cast<int>(states.size()) - 1;
    }
    void AddTransition(const std::vector<int>& from, const Transition& transition) {
        for (int state : from) states[state].transitions.push_back(transition);
    }
};

/// What an `Animator` plays; made once and shared. Only the first layer moves the root.
struct AnimatorController {
    std::vector<AnimatorLayer> layers;
};

}  // namespace engine
