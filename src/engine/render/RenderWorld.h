#pragma once

#include <vector>

#include "engine/Fwd.h"

namespace engine {

/// The renderers that are live, in the order they were enabled.
class RenderWorld {
public:
    static const std::vector<Renderer*>& Renderers() { return renderers_; }

    /// Tells the objects whose renderers have come into the active camera's view or left it. Once a frame.
    static void UpdateVisibility();

private:
    friend class Renderer;

    static inline std::vector<Renderer*> renderers_;
};

}  // namespace engine
