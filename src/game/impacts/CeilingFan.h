#pragma once

#include "game/common/Common.h"

namespace game {

/// Turns while it is on screen. It belongs on the object that carries the fan's renderer.
class CeilingFan : public Component {
public:
    Transform* fan = nullptr;
    REQUIRED_REFERENCES(fan)

    bool run = false;
    float speed = 300;  ///< Degrees per second.

    void OnBecameVisible() override;
    void OnBecameInvisible() override { run = false; }

private:
    Routine Turn();
};

}  // namespace game
