#include "engine/render/RenderWorld.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace engine {

void RenderWorld::UpdateVisibility() {
    const Camera* camera = Camera::Active();
    const Frustum view{camera ? camera->ViewProjection() : Mat4{1}};

    // Gathered first, since a handler may switch renderers on and off.
    std::vector<Renderer*> changed;
    for (Renderer* renderer : renderers_) {
        const bool inView = camera && view.Touches(renderer->WorldBounds());
        if (inView != renderer->IsVisible()) changed.push_back(renderer);
    }
    for (Renderer* renderer : changed) renderer->SetVisible(renderer->IsLive() && !renderer->IsVisible());
}

}  // namespace engine
