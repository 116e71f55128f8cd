#include "engine/ui/UiImage.h"

namespace engine {

void UiImage::SetArt(UiArt art, float overhang) {
    art_ = std::move(art);
    overhang_ = overhang;
    Repaint();
}

Rect UiImage::Extent(Vec2 size) const {
    return Rect{0, 0, size.x, size.y}.Inset(-overhang_);
}

void UiImage::Paint(Canvas& canvas, Vec2 size) const {
    art_(canvas, {0, 0, size.x, size.y});
}

}  // namespace engine
