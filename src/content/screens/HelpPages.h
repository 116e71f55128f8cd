#pragma once

#include "content/Content.h"

namespace content {

inline constexpr Vec2 kHelpPageSize{876, 680};

/// One of the six help pages, hidden, filling `panel`. It leaves its bottom corners free for buttons.
Object& BuildHelpPage(Object& panel, int page);

}  // namespace content
