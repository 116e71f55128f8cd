#pragma once

#include <fmt/core.h>

#include "game/impacts/Score.h"
#include "game/player/BBall.h"
#include "game/player/IKRays.h"
#include "game/player/MoveOnCurve.h"
#include "game/player/MovementLine.h"
#include "game/player/PlayerState.h"
#include "game/player/RunOnCurve.h"
#include "support/PlayTest.h"

/// The real court, played through touches, with the player's components at hand.
class PlayerTest : public PlayTest {
protected:
    enum Camera { kSideCamera, kMainCamera };

    void Start(int streak = 0, Camera camera = kSideCamera) {
        Play(fmt::format("slot 4 1\nslot 30 {}\nslot 0 {}\nstart 2\nwait 0.1", streak,
                         static_cast<int>(camera)));
    }
    void Restart() { Play("tap @restartButton\nwait 0.1"); }
    /// Starts the run, charges from `toRim` away, and returns in the air.
    void Jump(float toRim = 75, float charge = 0.4f) {
        Play(
            fmt::format("tap @startButton\nuntil state == running within 2\nuntil toRim < {} within 12\n"
                        "down 1 0.5,0.5\nwait {}\nup 1\nuntil state == jumpingUp within 1",
                        toRim, charge));
    }

    game::IKRays& Rays() { return *scene.Find<game::IKRays>(); }
    game::IKRays::Scripts& Scripts() { return Rays().scripts; }
    engine::Transform& Athlete() { return *Rays().player.playerObj; }
};
