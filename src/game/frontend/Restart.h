#pragma once

#include "game/common/Common.h"

namespace game {

/// Loads the court afresh, at the game's own pace whatever the replay had set.
void RestartCourt();

/// The restart button, and the housekeeping at the start of each court.
class Restart : public Component {
public:
    bool ios = false;  ///< Leaves the frame-rate target alone.

    void Touched() { RestartCourt(); }
    void Waiter();

    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    Routine GC();
};

}  // namespace game
