#pragma once

#include "content/Content.h"

namespace content {

struct Court;

/// The court's restart button, tutorial, outfit menu, help and adverts. It comes after the athlete, the
/// cameras and the preferences, and before the wiring.
void BuildFrontEnd(Court& court);

}  // namespace content
