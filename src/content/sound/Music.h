#pragma once

#include "content/Content.h"

namespace content {

/// The music controller with its songs. Any scene that the game may start in holds one; only the first lives.
void BuildMusic(Scene& scene);

}  // namespace content
