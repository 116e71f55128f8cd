#pragma once

#include "game/common/Common.h"

namespace game {

/// A development camera that looks at one object after another, with a "Swap" button on the screen.
class SmoothLookAtCam : public Component {
public:
    std::vector<Transform*> LookObjects;
    int CamNum = 0;
    int MaxCam = 1;
    int x = 1, y = 1, b = 1, c = 1;  ///< Scale the button's left, top, width and height.
    Transform* target = nullptr;
    float damping = 6;
    bool smooth = true;
    bool Getswap = true;  ///< `target` is taken from `LookObjects`.

    void CamSwap();

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnAfterFrame() override;
};

}  // namespace game
