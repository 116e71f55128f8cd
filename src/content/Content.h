#pragma once

#include "engine/scene/Scene.h"
#include "game/common/Common.h"

/// What an editor would hold: models, clips, sounds, screens, and the wiring of each scene.
namespace content {
using namespace game;
}
