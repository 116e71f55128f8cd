#include "engine/ui/UiRect.h"

#include "engine/core/Screen.h"

namespace engine {

void UiRect::Place(const UiPlace& place) {
    const Rect was = LocalRect();
    place_ = place;
    size_ = place.size + place.stretch * ParentRect().Size();
    SetAnchoredPosition(place.position);
    MoveChildren(was);
}

Vec2 UiRect::AnchoredPosition() const {
    return Vec2(Owner().LocalPosition()) - ParentRect().At(place_.anchor);
}

void UiRect::SetAnchoredPosition(Vec2 position) {
    Owner().SetLocalPosition({ParentRect().At(place_.anchor) + position, 0});
}

void UiRect::SetSize(Vec2 size) {
    const Rect was = LocalRect();
    size_ = size;
    MoveChildren(was);
}

Rect UiRect::LocalRect() const {
    const Vec2 corner = -place_.pivot * size_;
    return {corner.x, corner.y, size_.x, size_.y};
}

Rect UiRect::ReachRect() const {
    const Rect local = LocalRect();
    if (!bleeds) return local;
    const Insets pixels = SafeArea();
    const Vec2 scale = glm::max(Vec2{Owner().Scale()}, Vec2{1e-6f});
    const Vec2 low = Vec2{pixels.left, pixels.bottom} / scale, high = Vec2{pixels.right, pixels.top} / scale;
    return {local.x - low.x, local.y - low.y, local.width + low.x + high.x, local.height + low.y + high.y};
}

Vec2 UiRect::ScreenToLocal(Vec2 pixels) const {
    return Owner().InverseTransformPoint({pixels, 0});
}

Vec2 UiRect::ScreenCentre() const {
    return Owner().TransformPoint({LocalRect().Centre(), 0});
}

Rect UiRect::ParentRect() const {
    const UiRect* parent = Owner().Parent() ? Owner().Parent()->Get<UiRect>() : nullptr;
    return parent ? parent->LocalRect() : Rect{};
}

void UiRect::MoveChildren(Rect was) {
    const Rect now = LocalRect();
    for (Object* object : Owner().Children()) {
        UiRect* child = object->Get<UiRect>();
        if (!child) continue;
        const UiPlace& place = child->place_;
        object->SetLocalPosition(object->LocalPosition() +
                                 Vec3{now.At(place.anchor) - was.At(place.anchor), 0});
        if (place.stretch != Vec2{}) child->SetSize(child->size_ + place.stretch * (now.Size() - was.Size()));
    }
}

UiRect& AddUiRect(Object& parent, std::string name, const UiPlace& place) {
    auto& rect = parent.AddChild(std::move(name)).Add<UiRect>();
    rect.Place(place);
    return rect;
}

}  // namespace engine
