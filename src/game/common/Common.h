#pragma once

#include <vector>

#include "engine/Fwd.h"
#include "engine/core/Event.h"
#include "engine/core/Time.h"
#include "engine/math/Color.h"
#include "engine/math/Shapes.h"
#include "engine/scene/Object.h"

/// The rules of the game, as components. They are written in the engine's words throughout.
namespace game {
using namespace engine;
}
