/*
 * Pushes each ragdoll body along the athlete's move direction when a crash is signalled, provided
 * that the last physics step still found the animated athlete active.
 */
#include "content/props/CrashMomentum.h"

#include "engine/physics/RigidBody.h"
#include "game/impacts/RagdollScript.h"
#include "game/player/IKRays.h"
#include "game/props/PropColl.h"

namespace content {
namespace {

constexpr float kMorePushes = 4.5f;  ///< On top of the crash's own.

}  // namespace

void CrashMomentum::OnEnable() {
    PropColl::StartRagdoll2.Attach(this, &CrashMomentum::Carry);
}

void CrashMomentum::OnDisable() {
    PropColl::StartRagdoll2.Detach(this, &CrashMomentum::Carry);
}

void CrashMomentum::OnPhysicsStep() {
    wasAnimated_ = ragdoll->player->IsActive();
}

void CrashMomentum::Carry() {
    // Reading the flag also clears it, so a second signal before the next physics step adds no
    // push.
    if (!std::exchange(wasAnimated_, false)) return;
    for (RigidBody* body : ragdoll->rbs)
        body->AddForce(ikRays->playerMoveDir * ragdoll->downForce2 * kMorePushes, ForceMode::impulse);
}

}  // namespace content
