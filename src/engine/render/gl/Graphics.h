#pragma once

#include "engine/render/gl/WorldPass.h"
#include "engine/ui/UiRenderer.h"

namespace engine {

/// All that draws with one GL context. Make it while that context is current.
struct Graphics {
    explicit Graphics(bool software) : gpu(software) {}

    Gpu gpu;
    WorldPass world{gpu};
    UiRenderer ui;
};

}  // namespace engine
