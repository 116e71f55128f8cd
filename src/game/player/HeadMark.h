#pragma once

#include "game/common/Common.h"

namespace game {

/// Places the mark whose height times the slam. It rides above the ball and runs ahead of the fall, so that
/// the hands go to the rim just as the ball comes down to it, however it is held and however fast it falls.
class HeadMark : public Component {
public:
    Transform* player = nullptr;
    Transform* ballVis = nullptr;
    float aboveBall = 0;
    float abovePlayer = 0;  ///< It is never lower, so an athlete who is upside down misses the moment.
    float leadFrames = 0;
    REQUIRED_REFERENCES(player, ballVis)

    void OnFrame() override;

private:
    float lastHeight_ = 0;
};

}  // namespace game
