/*
 * Ragdoll parts that touch the board are fastened by joints, up to three, and the first such touch
 * is scored by its distance from the centre. Scoring also sets off the crowd, while the sticking
 * sound is tried on every accepted touch. Once three joints hold, further touches are ignored
 * altogether.
 */
#include "game/impacts/DartBoardStick.h"

#include <functional>
#include <limits>

#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "game/impacts/CrowdSoundController.h"
#include "game/impacts/RagdollHit.h"
#include "game/impacts/Score.h"
#include "game/impacts/ScoringIds.h"

namespace game {
namespace {

// The highest slot filled with a joint, counted from zero, so three limbs can be held.
constexpr int kLastJoint = 2;

struct Ring {
    float within;  ///< From the centre.
    const char* log;
    int id;
    void (CrowdSoundController::*reaction)();
    float bonus = 0;
};

// The search takes the first ring that fits, so the limits must ascend and the infinite one must
// stay last. A distance of 30 passes over 10 and 25 and lands in the ring within 44; exactly 25
// lands there too, because a limit is not part of its ring.
constexpr Ring kRings[] = {
    {10, "BullsEye!!!!!!!!!!!!!!!", scoring::kBullseye, &CrowdSoundController::Loudest},
    {25, "2nd Ring !!!!!!!!!!!!!!!", scoring::kDartSecondRing, &CrowdSoundController::RandomCheer, 500},
    {44, "3rd Ring !!!!!!!!!!!!!!!", scoring::kDartThirdRing, &CrowdSoundController::RandomCheer},
    {58, "4thRing !!!!!!!!!!!!!!!", scoring::kDartFourthRing, &CrowdSoundController::RandomCheer},
    {std::numeric_limits<float>::infinity(), "Edge of Board !!!!!!!!!!!!!!!", scoring::kDartEdge,
     &CrowdSoundController::RandomOh},
};

}  // namespace

void DartBoardStick::OnCollisionEnter(Collider& other) {
    if (!IsLiveRagdoll(other) || count > kLastJoint) return;
    const Object& part = other.Owner();
    const RagdollJoint* limbJoint = part.Get<RagdollJoint>();
    if (!limbJoint) return;

    // A joint without a connected body pins the ragdoll and fills its slot for good; later touches still
    // score and sound, but hold nothing more.
    if (!m_FixedJoint[count] && part.Parent()) {
        Object& holder = *part.Parent();
        RigidBody* limbRoot = limbJoint->ConnectedBody();
        // The limb's joint may lead to the very body that is to carry the new joint, and a body
        // cannot be held by a joint to itself.
        const bool pinned = !limbRoot || &limbRoot->Owner() == &holder;
        m_FixedJoint[count] = &holder.Add<FixedJoint>(pinned ? nullptr : limbRoot);
        if (!pinned) ++count;
    }

    DartBoardScore(part.Position());
    PlayStickSound();
}

void DartBoardStick::DartBoardScore(Vec3 place) {
    if (!std::exchange(runOnce, false)) return;
    distFromCenter = Distance(place, Owner().Position());
    for (const Ring& ring : kRings) {
        if (distFromCenter >= ring.within) continue;
        Log("{}", ring.log);
        score->FlopScore(ring.id, place);
        score->DartBoardScore(ring.bonus);
        std::invoke(ring.reaction, crowdSoundController);
        return;
    }
}

void DartBoardStick::PlayStickSound() {
    soundNum = sounds.RandomIndex(1);
    // Counted just when the sound really starts.
    if (sounds.PlayIfIdle(soundNum)) ++recorder->dartBoardSoundInt;
}

}  // namespace game
