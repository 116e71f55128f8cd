#pragma once

#include "game/common/Common.h"

namespace game {

/// Numbers a prop within its scene. No rule reads it.
class PropId : public Component {
public:
    int propId = 0;
};

/// Numbers a stack within its scene. No rule reads it.
class PropParentId : public Component {
public:
    int parentID = 0;
};

}  // namespace game
