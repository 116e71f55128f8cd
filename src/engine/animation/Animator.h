#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/ik/HumanoidIk.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays a controller on a skeleton. Each frame it poses the bones, moves its own object by the root motion,
/// fires the clip events that have come due, and runs the humanoid IK pass. Hiding it rebinds it.
class Animator : public Component {
public:
    /// `controller` must outlive the animator. The bones' present local poses are their rest poses.
    Animator(const AnimatorController& controller, std::vector<Transform*> bones);

    /// Playback rate; 0 holds the pose and the root still.
    float speed = 1;
    /// Components of this object set its goals in `OnIkPass`.
    HumanoidIk ik;

    void SetBool(std::string_view name, bool value) { parameters_.Set(name, value ? 1 : 0); }
    void SetInt(std::string_view name, int value) { parameters_.Set(name, static_cast<float>(value)); }
    void SetFloat(std::string_view name, float value) { parameters_.Set(name, value); }
    bool GetBool(std::string_view name) const { return parameters_.Get(name) != 0; }
    int GetInt(std::string_view name) const { return static_cast<int>(parameters_.Get(name)); }
    float GetFloat(std::string_view name) const { return parameters_.Get(name); }

    float GetLayerWeight(int layer) const { return layers_.at(layer).weight; }
    void SetLayerWeight(int layer, float weight) { layers_.at(layer).weight = Clamp01(weight); }
    /// The state that a layer is in or is fading to.
    const std::string& StateName(int layer = 0) const;

    /// Starts afresh: first states, starting layer weights, no parameters. Event handlers stay.
    void Rebind();

    /// Clip events of this name call `handler`. An event with no handler does nothing.
    void BindEvent(std::string name, std::function<void()> handler);
    void BindEvent(std::string name, std::function<void(int argument)> handler);

    void OnEnable() override { WritePose(); }
    void OnDisable() override { Rebind(); }
    void OnAnimate() override;

private:
    /// One state being played.
    struct Playback {
        const AnimatorState* state = nullptr;
        float elapsed = 0;
        float fade = 0;
        float age = 0;

        /// How much of the playbacks before it this one covers.
        float Cover() const { return age >= fade ? 1 : SmoothStep(0, fade, age); }
    };
    struct LayerPlayer {
        /// Oldest first. The last is the current state, and the only one whose events fire.
        std::vector<Playback> playbacks;
        float weight = 0;
        float shownWeight = 0;  ///< Follows `weight` within the layer's ease time.
    };

    void TakeTransition(const AnimatorLayer& layer, LayerPlayer& player) const;
    /// Returns the root motion of the step.
    float Advance(LayerPlayer& player, float step);
    void SampleLayer(const LayerPlayer& player);
    void WritePose();
    void FireEvents();

    const AnimatorController& controller_;
    std::vector<Transform*> bones_;
    AnimatorParameters parameters_;
    std::vector<LayerPlayer> layers_;
    std::map<std::string, std::function<void(int)>, std::less<>> handlers_;
    std::vector<const ClipEvent*> dueEvents_;
    std::vector<BonePose> restPose_, pose_, layerPose_, clipPose_;
};

}  // namespace engine
