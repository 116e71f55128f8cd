#pragma once

#include "content/Content.h"

namespace content {

struct Court;

/// The help pages with the settings beside them, opened by the two help buttons. Sets `court.help`.
void BuildHelpPanel(Court& court);

}  // namespace content
