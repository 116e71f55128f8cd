#pragma once

#include "content/World.h"

namespace content {

/// Sets the scene's light and adds all that is only there to be looked at.
void BuildVenue(Scene& scene, world::Venue venue);

}  // namespace content
