#pragma once

#include "content/props/PropFactory.h"
#include "engine/render/Texture.h"

namespace content {

/// A square picture of the prop's own model on a clear ground, drawn the first time that it is wanted.
const Texture& PropIcon(PropType type);

}  // namespace content
