#pragma once

#include "engine/ui/Ui.h"

namespace engine {

/// Draws the UI over what the frame buffer holds: one textured rectangle for each graphic, with no work per
/// pixel beyond a tint. Needs the GL context that it was made in.
class UiRenderer {
public:
    UiRenderer();

    void Draw(Scene& scene, Vec2 screenSize);

private:
    /// What an object takes over from those above it.
    struct Inherited {
        Color tint;
        Vec2 pressCentre;
        float pressScale = 1;
    };

    void DrawSubtree(const Object& object, Inherited inherited);
    void DrawGraphic(UiGraphic& graphic, const UiRect& rect, const Inherited& inherited);
    const UiSprite& SpriteOf(UiGraphic& graphic, Vec2 size) const;

    unsigned program_ = 0;
    unsigned vertexArray_ = 0;
    int cornersUniform_ = 0;
    int fillUniform_ = 0;
    int tintUniform_ = 0;
    Vec2 screenSize_;
    float scale_ = 1;  ///< Pixels per UI unit.
};

}  // namespace engine
