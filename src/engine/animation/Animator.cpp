/*
 * Plays a controller's layers of states on a set of bones. While time moves, each layer may take
 * one transition, then advances its playbacks and collects the newest one's events. The layers are
 * then blended over the rest pose and written to the bones, and only after that come the event
 * handlers, the IK pass and the solver. A layer's playbacks run from oldest to newest, each
 * covering those before it as it fades in, and there is always at least one.
 */
#include "engine/animation/Animator.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

void Blend(BonePose& pose, const BonePose& towards, float weight) {
    pose = {Lerp(pose.position, towards.position, weight), Lerp(pose.rotation, towards.rotation, weight)};
}

// Beyond compares the magnitude, strictly: with a value of 0.1, -0.3 passes and 0.1 does not. The
// remaining case is its exact opposite.
bool Holds(const Condition& condition, const AnimatorParameters& parameters) {
    const float value = parameters.Get(condition.parameter);
    if (condition.test == Condition::Test::equal) return value == condition.value;
    return (std::abs(value) > condition.value) == (condition.test == Condition::Test::beyond);
}

}  // namespace

Animator::Animator(const AnimatorController& controller, std::vector<Transform*> bones)
    : controller_(controller), bones_(std::move(bones)) {
    // The rest pose is whatever the bones hold now, so they must not have been posed yet.
    for (const Transform* bone : bones_) restPose_.push_back({bone->LocalPosition(), bone->LocalRotation()});
    Rebind();
}

const std::string& Animator::StateName(int layer) const {
    return layers_.at(layer).playbacks.back().state->name;
}

// Clears parameters and fades and restarts each layer in its first state, which must exist. Bound
// handlers are kept.
void Animator::Rebind() {
    parameters_ = {};
    layers_.clear();
    for (const AnimatorLayer& layer : controller_.layers)
        layers_.push_back({{Playback{&layer.states.front()}}, layer.weight, layer.weight});
}

void Animator::BindEvent(std::string name, std::function<void()> handler) {
    handlers_[std::move(name)] = [handler = std::move(handler)](int) { handler(); };
}

void Animator::BindEvent(std::string name, std::function<void(int)> handler) {
    handlers_[std::move(name)] = std::move(handler);
}

void Animator::OnAnimate() {
    const float step = FrameTime() * speed;
    dueEvents_.clear();
    for (std::size_t i = 0; i < layers_.size() && step > 0; ++i) {
        const AnimatorLayer& layer = controller_.layers[i];
        LayerPlayer& player = layers_[i];
        // An easeTime of 0.2 with a step of 0.02 moves the weight by 0.1. Taking the larger of the
        // two caps the move at 1, so an easeTime of 0 arrives at once.
        player.shownWeight =
            MoveTowards(player.shownWeight, player.weight, step / std::max(layer.easeTime, step));
        TakeTransition(layer, player);
        const float travel = Advance(player, step);
        // Only the first layer moves the owner; travel in the others is dropped.
        if (i == 0 && travel != 0) Owner().SetPosition(Owner().TransformPoint(kForward * travel));
    }
    WritePose();
    FireEvents();
    Owner().Notify(&Component::OnIkPass);
    ik.Solve();
}

void Animator::TakeTransition(const AnimatorLayer& layer, LayerPlayer& player) const {
    const Playback current = player.playbacks.back();
    const AnimationClip& clip = current.state->clip;
    const auto holds = [&](const Condition& condition) { return Holds(condition, parameters_); };
    // The first transition that passes wins, so their order is their priority.
    for (const Transition& transition : current.state->transitions) {
        // Exit time counts in clip lengths: 0.9 of a 2 s clip opens after 1.8 s and stays open
        // through later loops.
        if (transition.exitTime && current.elapsed <= *transition.exitTime * clip.duration) continue;
        if (!std::all_of(transition.conditions.begin(), transition.conditions.end(), holds)) continue;
        const AnimatorState& next = layer.states[transition.to];
        // Leaving a 1 s clip at 0.25 enters a 2 s clip at 0.5 s, which keeps cycles matched.
        const float phase = transition.keepPhase ? clip.TimeAt(current.elapsed) / clip.duration : 0;
        player.playbacks.push_back({&next, phase * next.clip.duration, transition.fade});
        return;
    }
}

float Animator::Advance(LayerPlayer& player, float step) {
    const Playback& current = player.playbacks.back();
    // Must precede the loop below, which moves elapsed on. States that are fading out fire no
    // events.
    current.state->clip.CollectEvents(current.elapsed, current.elapsed + step, dueEvents_);

    float travel = 0;
    auto oldestSeen = player.playbacks.begin();
    for (auto playback = oldestSeen; playback != player.playbacks.end(); ++playback) {
        const AnimationClip& clip = playback->state->clip;
        const float before = clip.TravelAt(playback->elapsed);
        playback->elapsed += step;
        playback->age += step;
        travel = Lerp(travel, clip.TravelAt(playback->elapsed) - before, playback->Cover());
        // A playback at full cover hides all before it, so those are erased after the loop, while
        // it stays itself.
        if (playback->Cover() == 1) oldestSeen = playback;
    }
    player.playbacks.erase(player.playbacks.begin(), oldestSeen);
    return travel;
}

void Animator::SampleLayer(const LayerPlayer& player) {
    layerPose_ = restPose_;
    for (const Playback& playback : player.playbacks) {
        const AnimationClip& clip = playback.state->clip;
        // Reset for each clip, so bones that a sampler leaves alone show the rest pose and not the
        // previous clip's.
        clipPose_ = restPose_;
        if (clip.sample) clip.sample(clip.TimeAt(playback.elapsed), parameters_, clipPose_);
        for (std::size_t bone = 0; bone < bones_.size(); ++bone)
            Blend(layerPose_[bone], clipPose_[bone], playback.Cover());
    }
}

void Animator::WritePose() {
    pose_ = restPose_;
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        const AnimatorLayer& layer = controller_.layers[i];
        const float weight = layers_[i].shownWeight;
        if (weight == 0) continue;
        SampleLayer(layers_[i]);
        const auto layOver = [&](std::size_t bone) {
            if (layer.additive) {
                // Additive layers turn bones by a weighted share of their rotation; their
                // positions are ignored.
                pose_[bone].rotation *= Lerp(Quat{}, layerPose_[bone].rotation, weight);
            } else {
                Blend(pose_[bone], layerPose_[bone], weight);
            }
        };
        // An empty mask means the whole skeleton.
        for (std::size_t bone = 0; layer.mask.empty() && bone < bones_.size(); ++bone) layOver(bone);
        for (int bone : layer.mask) layOver(bone);
    }
    // Written even when time stands still, so the solver starts from the clips' pose and not from
    // its own last result.
    for (std::size_t bone = 0; bone < bones_.size(); ++bone) {
        bones_[bone]->SetLocalPosition(pose_[bone].position);
        bones_[bone]->SetLocalRotation(pose_[bone].rotation);
    }
}

void Animator::FireEvents() {
    for (const ClipEvent* event : dueEvents_) {
        const auto handler = handlers_.find(event->name);
        // Checked for each event, as a handler may switch the owner off, which drops the rest.
        // Unbound names are skipped.
        if (handler != handlers_.end() && Owner().IsActive()) handler->second(event->argument);
    }
}

}  // namespace engine
