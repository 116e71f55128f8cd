/*
 * Passes input and spin to the animation controller in OnFrame, and the speed in OnAfterFrame,
 * measured from the distance moved since the last call. PlayerState reads that smoothed speed to
 * tell running from standing.
 */
#include "game/player/PlayerAnims.h"

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"

namespace game {

void PlayerAnims::OnFirstFrame() {
    anim = Owner().GetInChildren<Animator>();
    rBody = Owner().Get<RigidBody>();
    anim->Rebind();
}

void PlayerAnims::OnFrame() {
    inputH = input::KeyAxes().x;
    inputV = input::KeyAxes().y;
    anim->SetFloat("inputH", inputH);
    anim->SetFloat("inputV", inputV);
    anim->SetBool("run", true);

    const Vec3 spin = Owner().InverseTransformDirection(rBody->AngularVelocity());
    twist = spin.y;
    z = spin.z;
    // Roll replaces pitch only if it is larger in the same direction: x 2 and z 3 give a flip of
    // 3, x 2 and z -3 give 2.
    const bool rollsFaster = (spin.x > 0 && z > spin.x) || (spin.x < 0 && z < spin.x);
    flip = rollsFaster ? z : spin.x;
    anim->SetFloat("angX", twist);
    anim->SetFloat("angY", flip);

    rBody->SetVelocity(Vec3{inputH * speedX, 0, inputV * speedZ} * FrameTime());
}

void PlayerAnims::OnAfterFrame() {
    // Being put on the start spot is not movement: it would count as running for a frame.
    speedVect = measured_ ? previous - me->Position() : Vec3{};
    measured_ = true;
    // A frame of zero length keeps the last goal and avoids a division by zero.
    if (FrameTime() > 0) speedGoal = Length(speedVect) / FrameTime();
    speed = MoveTowards(speed, speedGoal, FrameTime());
    anim->SetFloat("speed", speed);
    previous = me->Position();
}

void BallGrabBlend::OnAfterFrame() {
    anim->SetFloat("LGrabBlend", lBlend);
}

}  // namespace game
