#pragma once

#include "game/frontend/Launch.h"
#include "support/EngineTest.h"

/// An `EngineTest` that starts the way a launch of the game does: nothing that an earlier test in the same
/// process left in the streak, the scores or the adverts' count carries over.
class GameTest : public EngineTest {
protected:
    GameTest() { game::ForgetEarlierLaunches(); }
};
