#pragma once

#include "engine/core/Time.h"

namespace game {

/// A state and the game time of its last change. Components inherit it beside `Component`.
template <class State, State initial = State{}>
class StateMachine {
public:
    State currentState = initial;
    float lastStateChange = 0;

    bool StateIs(State state) const { return currentState == state; }
    float GetStateTime() const { return engine::GameTime() - lastStateChange; }
    void SetCurrentState(State state) {
        currentState = state;
        lastStateChange = engine::GameTime();
    }
};

}  // namespace game
