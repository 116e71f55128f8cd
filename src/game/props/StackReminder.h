#pragma once

#include "game/common/Common.h"

namespace game {

/// A ready-made stack of courtside props. It moves and falls apart like one that the player has built, but
/// takes no more props, gives none up to a double tap, and rides out the ball's blast in one piece.
class StackReminder : public Component {
public:
    std::vector<Transform*> childArray;   ///< The props, as the last `CalcBounds` found them.
    std::vector<Transform*> chairStack1;  ///< The props to assemble.
    std::vector<Vec3> stackPos;           ///< Each one's local position.
    std::vector<Vec3> stackRot;           ///< Each one's local Euler angles.

    void Stack1();
    void CalcBounds();
    void ReleaseChildren();
    void UnparentForReplay();
    static void SetUpAsChild(Transform& prop);
    static void ReleaseAfterHit(Transform& prop);
    static void SetUp(Transform& prop);

    void OnFirstFrame() override { Stack1(); }
};

}  // namespace game
