#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/scene/Component.h"

namespace engine {

class Canvas;
struct UiSprite;

/// Something drawn in its object's `UiRect`, while it is enabled. It is painted at the screen's own
/// resolution (or at a share of it, `detail`), and again only when its size or its content changes; `color`
/// tints it for free.
class UiGraphic : public Component {
public:
    enum class FillFrom { left, bottom };

    Color color;
    /// The share of it that is drawn.
    float fillAmount = 1;
    /// Of the screen's pixels that its picture is painted at, then spread over them, filtered. Below 1 only
    /// for what looks the same that way, such as a gradient, which then takes less memory on the card.
    float detail = 1;
    FillFrom fillFrom = FillFrom::left;

protected:
    void Repaint() { stale_ = true; }

    /// A plain rectangle of `color` needs no painting.
    virtual bool IsPlain() const { return false; }
    /// What `Paint` covers of a rectangle of that size, in its coordinates.
    virtual Rect Extent(Vec2 size) const = 0;
    /// In UI units, with the origin at the rectangle's top left.
    virtual void Paint(Canvas& canvas, Vec2 size) const = 0;

private:
    friend class UiRenderer;

    std::shared_ptr<UiSprite> sprite_;
    bool stale_ = true;
};

}  // namespace engine
