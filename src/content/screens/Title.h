#pragma once

#include "content/Content.h"

namespace content {

/// The first scene: the title, and the music that plays from here on.
void BuildStartScene(Scene& scene);
/// The title again, until the start-up advert has been offered.
void BuildAdvertScene(Scene& scene);

}  // namespace content
