#pragma once

#include "content/Content.h"

namespace content {

/// The scene's advert provider: a hidden full-screen spot for the game itself, over all that `layer` holds.
void BuildHouseAdvert(Object& layer);

}  // namespace content
