#pragma once

#include "content/arena/Hoop.h"

namespace content {

/// Adds the intact glass and its hidden, broken twin to the hoop's goal arm.
void BuildBackboards(Hoop& hoop);

}  // namespace content
