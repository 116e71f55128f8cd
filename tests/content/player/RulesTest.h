/*
 * Gives the rule tests a loaded court, direct pointers to the player's components and a ready-made
 * take-off.
 */
#pragma once

#include "game/player/BBall.h"
#include "game/player/IKRays.h"
#include "game/player/MoveOnCurve.h"
#include "game/player/PlayerState.h"
#include "support/PlayTest.h"

namespace game {

/// The real court after the tutorial, with the player's components at hand.
class RulesTest : public PlayTest {
protected:
    // Loads the court first and looks the components up afterwards. The pointers do not own what
    // they point to and are null until this has run.
    void StartCourt(int streak = 0) {
        Play(fmt::format("slot 4 1\nslot 30 {}\nstart 2\nwait 0.5", streak));
        rays = scene.Find<IKRays>();
        state = rays->scripts.state;
        jump = rays->scripts.moveOnCurve;
        ball = rays->scripts.bBall;
    }
    // Returns half a second into the flight, after a charge of 0.4 s begun within 70 of the rim.
    void RunAndTakeOff() {
        Play(R"(tap @startButton
                until toRim < 70 within 10
                down 1 0.5,0.5
                wait 0.4
                up 1
                until state == jumpingUp within 1
                wait 0.5)");
    }

    IKRays* rays = nullptr;
    PlayerState* state = nullptr;
    MoveOnCurve* jump = nullptr;
    BBall* ball = nullptr;
};

}  // namespace game
