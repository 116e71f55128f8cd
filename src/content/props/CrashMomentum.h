#pragma once

#include "content/Content.h"

namespace game {
class IKRays;
class RagdollScript;
}  // namespace game

namespace content {

/// A crash hands the heavy ragdoll only a little of the athlete's speed, which would leave a stack standing.
/// This gives it the rest when it is a prop that he has met. Add it after the controller, which must hear of
/// the crash first.
class CrashMomentum : public Component {
public:
    const IKRays* ikRays = nullptr;
    const RagdollScript* ragdoll = nullptr;
    REQUIRED_REFERENCES(ikRays, ragdoll)

    void OnEnable() override;
    void OnDisable() override;
    void OnPhysicsStep() override;

private:
    void Carry();

    bool wasAnimated_ = false;
};

}  // namespace content
