#pragma once

#include <functional>

#include "engine/math/Rect.h"
#include "engine/scene/Component.h"

namespace engine {

/// Makes its object's `UiRect` take presses; the topmost one under the pointer gets them. With no handlers it
/// only shields what lies behind it. The object's components also get `OnTouched` and `OnTouchEnded`.
class UiButton : public Component {
public:
    /// A press this close to its centre, in UI units, reaches it even where it is drawn smaller: 44 CSS
    /// pixels, a fingertip, where the UI is at its smallest on a phone.
    static constexpr float kLeastTouch = 88;

    std::function<void()> onDown;
    std::function<void()> onUp;     ///< Follows every press, wherever the pointer is by then.
    std::function<void()> onClick;  ///< After `onUp`, when the pointer is still on the control.
    /// In place of `onUp` and `onClick` when the system took the finger away (`input::Cancelled`); `onUp`
    /// when unset, for a control whose release only ends what its press began.
    std::function<void()> onCancel;

    /// It and its children are drawn smaller and darker while it is held.
    bool pressedLook = true;
    /// When clear, the game sees the press as well, as "Fire1".
    bool claimsPress = true;

    bool IsHeld() const { return held_; }
    /// It is live, and the object's image, if it has one, is enabled.
    bool TakesPresses() const;
    /// Where a press reaches it, in its `UiRect`'s own space: what it covers, and at least `kLeastTouch`
    /// each way about its centre.
    Rect TouchRect() const;

private:
    friend class UiSystem;

    bool held_ = false;
};

}  // namespace engine
