#pragma once

#include <set>
#include <tuple>

#include "engine/ui/Ui.h"

namespace engine {

/// Draws the UI over what the frame buffer holds: one textured rectangle for each graphic, with no work per
/// pixel beyond a tint. Needs the GL context that it was made in.
class UiRenderer {
public:
    UiRenderer();

    void Draw(Scene& scene, Vec2 screenSize);

    /// How many times a frame has drawn a sprite in a look that was not prepared before the first.
    int UnpreparedLooks() const { return unpreparedLooks_; }

private:
    /// What an object takes over from those above it.
    struct Inherited {
        Color tint;
        Vec2 pressCentre;
        float pressScale = 1;
    };

    /// Draws nothing in each look that a sprite can take, so that the driver builds its code for them before
    /// play rather than when a sprite first turns or grows: on a software renderer each takes tens of
    /// milliseconds.
    void Prepare();
    void DrawSubtree(const Object& object, Inherited inherited);
    void DrawGraphic(UiGraphic& graphic, const UiRect& rect, const Inherited& inherited);
    const UiSprite& SpriteOf(UiGraphic& graphic, Vec2 size) const;

    unsigned program_ = 0;
    unsigned vertexArray_ = 0;
    /// Tells this renderer's sprites from those made by one before it, in a context that is gone.
    unsigned serial_ = 0;
    int cornersUniform_ = 0;
    int fillUniform_ = 0;
    int tintUniform_ = 0;
    Vec2 screenSize_;
    float scale_ = 1;  ///< Pixels per UI unit.
    /// Each look drawn so far: whether a sprite is drawn texel for texel, and which sides of its texture are
    /// powers of two.
    std::set<std::tuple<bool, bool, bool>> drawnLooks_;
    int unpreparedLooks_ = 0;
};

}  // namespace engine
