#pragma once

#include "content/Content.h"
#include "engine/scene/Component.h"

namespace content {

/// The rules put the hand on the rim within a single frame. This foresees that frame and raises the
/// animator's "slam" from 0 to 1 on the way there, so that the arm winds up and comes down to meet it.
/// It sits on the athlete's root.
class SlamCue : public Component {
public:
    Animator* animator = nullptr;
    Transform* rim = nullptr;
    REQUIRED_REFERENCES(animator, rim)

    void OnFrame() override;

private:
    float lastHeight_ = 0;
    float progress_ = 0;
};

}  // namespace content
