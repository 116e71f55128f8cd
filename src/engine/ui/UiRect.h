#pragma once

#include "engine/math/Rect.h"
#include "engine/scene/Object.h"

namespace engine {

/// Points of a rectangle, as shares of it from the bottom left.
namespace anchors {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCentre{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace anchors

/// Where a rectangle lies in its parent's, in UI units with y up.
struct UiPlace {
    /// The whole parent, less a margin on each side.
    static UiPlace Fill(Vec2 margin = {}) {
        return {anchors::kCentre, {}, -2.0f * margin, anchors::kCentre, {1, 1}};
    }

    Vec2 anchor = anchors::kCentre;  ///< The point of the parent that it keeps to.
    Vec2 position;                   ///< Of the pivot, from the anchor.
    Vec2 size;
    Vec2 pivot = anchor;  ///< Its own point that is the object's origin.
    Vec2 stretch;         ///< The share of the parent's size that is added to `size`.
};

/// Makes an object a rectangle of the screen. Below `UiRoot`, an object's local position is in UI units from
/// its parent's pivot and its world position is in screen pixels, so `InverseTransformPoint` converts a
/// pointer position and `SetPosition` takes a projected point. Later objects lie over earlier ones.
class UiRect : public Component {
public:
    /// Multiplies the alpha of everything on this object and below it.
    float opacity = 1;
    /// Its graphics and the presses it takes reach past the safe area to the screen's edges, while its
    /// children keep inside: for what fills the safe area and should cover the whole screen.
    bool bleeds = false;

    void Place(const UiPlace& place);
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    Vec2 Size() const { return size_; }
    /// Children keep to their anchors.
    void SetSize(Vec2 size);

    /// In the object's own space.
    Rect LocalRect() const;
    /// What it covers on the screen: `LocalRect`, and past the safe area where it bleeds.
    Rect ReachRect() const;
    Vec2 ScreenToLocal(Vec2 pixels) const;
    Vec2 ScreenCentre() const;
    bool ContainsScreenPoint(Vec2 pixels) const { return LocalRect().Contains(ScreenToLocal(pixels)); }

private:
    Rect ParentRect() const;
    void MoveChildren(Rect was);

    UiPlace place_;  ///< As first placed: the object holds the present position, `size_` the size.
    Vec2 size_;
};

/// A new last child of `parent`.
UiRect& AddUiRect(Object& parent, std::string name, const UiPlace& place = UiPlace::Fill());

}  // namespace engine
