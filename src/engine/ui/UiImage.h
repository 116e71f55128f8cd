#pragma once

#include <functional>

#include "engine/ui/UiGraphic.h"

namespace engine {

/// Paints a picture into `area`, whose top left is the origin.
using UiArt = std::function<void(Canvas& canvas, Rect area)>;

/// A picture, or without one a plain rectangle.
class UiImage : public UiGraphic {
public:
    /// `overhang` is how far the art may reach beyond the rectangle, as a shadow does.
    void SetArt(UiArt art, float overhang = 0);

private:
    bool IsPlain() const override { return !art_; }
    Rect Extent(Vec2 size) const override;
    void Paint(Canvas& canvas, Vec2 size) const override;

    UiArt art_;
    float overhang_ = 0;
};

}  // namespace engine
