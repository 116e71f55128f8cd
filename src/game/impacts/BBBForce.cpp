/*
 * Enabling the object sets off the blast, the breaking sound and a trick score. The blast and the
 * score have a flag each, spent on first use, so enabling it again repeats just the sound.
 */
#include "game/impacts/BBBForce.h"

#include "engine/math/Random.h"
#include "game/common/Bodies.h"
#include "game/impacts/RagdollScript.h"
#include "game/impacts/Score.h"

namespace game {
namespace {

constexpr int kLeastPower = 12000;
constexpr int kMostPower = 100000;
constexpr float kLeastRadius = 3;
constexpr float kMostRadius = 5.5f;

constexpr int kBrokenBoardTrick = 40;
constexpr float kBrokenBoardPoints = 750;

}  // namespace

void BBBForce::OnEnable() {
    Explode();
    ragdoll->PlayBreakingBackboardSound();
    if (!std::exchange(addscoreOnce, false)) return;
    score->AddToTrickList(kBrokenBoardTrick);
    score->scoreCalc += kBrokenBoardPoints;
}

void BBBForce::Explode() {
    if (!std::exchange(breakOnce, false)) return;
    offset = player->InverseTransformPoint(Owner().Position());
    power = static_cast<float>(RandomInt(kMostPower, kLeastPower));
    radius = RandomFloat(kLeastRadius, kMostRadius);

    // The centre is shifted sideways by twice the board's offset from the player, so an offset.x
    // of 1.5 moves it 3 units along x; it also lies 1 below and 3 further along z.
    const Vec3 centre = Owner().Position() + Vec3{2 * offset.x, -1, 3};
    glassBreak->SetPosition(centre);
    glassBreak->SetActive(true);
    Blast(power, centre, radius, [](const Collider& collider) {
        if (RigidBody* body = collider.Body()) MakeDynamic(*body);
        return true;
    });
}

}  // namespace game
