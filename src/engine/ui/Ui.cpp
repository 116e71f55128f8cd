#include "engine/ui/Ui.h"

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

std::vector<UiButton*> Controls(Scene& scene) {
    std::vector<UiButton*> controls = UiRoot(scene).GetAllInChildren<UiButton>();
    std::erase_if(controls, [](const UiButton* control) { return !control->TakesPresses(); });
    return controls;
}

void Call(const std::function<void()>& handler) {
    if (handler) handler();
}

}  // namespace

/// A scene's UI root, and the control that the pointer holds.
class UiSystem : public SceneSystem {
public:
    Object& Root(Scene& scene) {
        if (!root_) {
            root_ = &scene.Create("UI").Add<UiRect>();
            root_->Place({anchors::kBottomLeft});
            FitToScreen();
        }
        return root_->Owner();
    }

    const Object* FindRoot() const { return root_ ? &root_->Owner() : nullptr; }

    void Update(Scene& scene) {
        if (!root_) return;
        FitToScreen();
        if (held_ && !input::Held(0)) Release(input::Cancelled(0));

        // A second finger belongs to whatever the first one began; a mouse's other buttons stand alone.
        const bool otherPress = input::Pressed(1) || input::Pressed(2);
        if (input::Pressed(0))
            Press(ControlAt(scene, input::Pointer()));
        else if (otherPress)
            Claim(input::Held(0) ? held_.Get() : ControlAt(scene, input::Pointer()));
    }

private:
    /// The root covers the safe area.
    void FitToScreen() {
        const Vec2 screen = glm::max(ScreenSize(), Vec2{1});
        const Insets insets = SafeArea();
        if (screen == fitted_ && insets == fittedInsets_) return;
        fitted_ = screen;
        fittedInsets_ = insets;
        const Vec2 low{insets.left, insets.bottom};
        const Vec2 safe = glm::max(screen - low - Vec2{insets.right, insets.top}, Vec2{1});
        const float scale = UiScale();
        root_->Owner().SetLocalScale(Vec3{scale});
        root_->Owner().SetLocalPosition({low, 0});
        root_->SetSize(safe / scale);
    }

    static void Claim(const UiButton* control) {
        if (control && control->claimsPress) input::ClaimPress();
    }

    void Press(UiButton* control) {
        if (!control) return;
        Claim(control);
        held_ = control;
        pressedAt_ = input::Pointer();
        control->held_ = true;
        Call(control->onDown);
        control->Owner().Notify(&Component::OnTouched);
    }

    void Release(bool cancelled) {
        UiButton& control = *std::exchange(held_, nullptr);
        // A control that is still springing into view may move out from under a finger that keeps still.
        const bool clicked =
            !cancelled && (input::Pointer() == pressedAt_
                               ? control.TakesPresses()
                               : ControlAt(control.Owner().GetScene(), input::Pointer()) == &control);
        control.held_ = false;
        Call(cancelled && control.onCancel ? control.onCancel : control.onUp);
        control.Owner().Notify(&Component::OnTouchEnded);
        if (clicked) Call(control.onClick);
    }

    UiRect* root_ = nullptr;
    Vec2 fitted_;
    Insets fittedInsets_;
    Ref<UiButton> held_;
    Vec2 pressedAt_;
};

bool UiButton::TakesPresses() const {
    const auto* image = Owner().Get<UiImage>();
    return IsLive() && (!image || image->IsEnabled());
}

Rect UiButton::TouchRect() const {
    const auto* rect = Owner().Get<UiRect>();
    if (!rect) return {};
    const Rect reach = rect->ReachRect();
    // The object may be scaled within the UI.
    const float scale = std::max(Owner().Scale().x, 1e-6f);
    const Vec2 size = glm::max(reach.Size(), Vec2{kLeastTouch * UiScale() / scale});
    return Rect::Around(reach.Centre(), size);
}

float UiScale() {
    const Insets insets = SafeArea();
    const Vec2 safe =
        glm::max(ScreenSize() - Vec2{insets.left + insets.right, insets.top + insets.bottom}, Vec2{1});
    return std::min(safe.x / kUiSize.x, safe.y / kUiSize.y);
}

Object& UiRoot(Scene& scene) {
    return scene.System<UiSystem>().Root(scene);
}

void UpdateUi(Scene& scene) {
    scene.System<UiSystem>().Update(scene);
}

const Object* FindUiRoot(Scene& scene) {
    return scene.System<UiSystem>().FindRoot();
}

bool IsUiVisible(const Object& object) {
    const auto* rect = object.Get<UiRect>();
    const auto* control = object.Get<UiButton>();
    return rect && object.IsActive() && (!control || control->TakesPresses()) &&
           Rect{0, 0, ScreenSize().x, ScreenSize().y}.Contains(rect->ScreenCentre());
}

bool IsUiReachable(const Object& object) {
    // A control that another covers, as an advert covers the court's, is not there for a finger.
    const auto* control = object.Get<UiButton>();
    return IsUiVisible(object) &&
           (!control || ControlAt(object.GetScene(), object.Get<UiRect>()->ScreenCentre()) == control);
}

UiButton* ControlAt(Scene& scene, Vec2 pixels) {
    UiButton* topmost = nullptr;
    for (UiButton* control : Controls(scene)) {
        const auto* rect = control->Owner().Get<UiRect>();
        if (rect && control->TouchRect().Contains(rect->ScreenToLocal(pixels))) topmost = control;
    }
    return topmost;
}

std::vector<UiButton*> VisibleControls(Scene& scene) {
    std::vector<UiButton*> controls = Controls(scene);
    std::erase_if(controls, [](const UiButton* control) { return !IsUiReachable(control->Owner()); });
    return controls;
}

}  // namespace engine
