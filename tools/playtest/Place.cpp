/*
 * Reads a place from its text and works out its pixels only when asked, since landmarks and the
 * camera can move in between. The free functions find an object on the screen: SeenAt is the base,
 * and the others add the bounds or the test for a covering control.
 */
#include "Place.h"

#include <fmt/core.h>

#include "Failure.h"
#include "Words.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Ui.h"

namespace playtest {

using namespace engine;

namespace {

template <class Vector>
Vector ParseVector(std::string_view text) {
    Vector vector;
    for (int i = 0; i < Vector::length(); ++i) {
        const bool last = i + 1 == Vector::length();
        // For "0.5,0.8" the first number ends at the comma at index 3, and four characters are
        // then dropped. A missing comma gives npos, which is refused below even if the text before
        // it is a number.
        const std::size_t end = last ? text.size() : text.find(',');
        const std::optional<double> number = AsNumber(text.substr(0, end));
        if (!number || end == std::string_view::npos) {
            throw Malformed(fmt::format("a place needs {} numbers with commas between", Vector::length()));
        }
        vector[i] = static_cast<float>(*number);
        if (!last) text.remove_prefix(end + 1);
    }
    return vector;
}

std::optional<Vec2> Project(Vec3 world) {
    const Camera* camera = Camera::Active();
    if (!camera) return {};
    const Vec3 point = camera->WorldToScreenPoint(world);
    const Vec2 size = ScreenSize();
    // A point with no positive depth, or outside the screen, has no place to touch.
    if (point.z <= 0 || point.x < 0 || point.y < 0 || point.x > size.x || point.y > size.y) return {};
    return Vec2{point};
}

}  // namespace

Place::Place(std::string_view text) {
    constexpr std::string_view kWorld = "world:";
    if (text.starts_with(kWorld)) {
        world_ = ParseVector<Vec3>(text.substr(kWorld.size()));
    } else if (text.starts_with('@')) {
        // Without a bracket, open is the length of the text and the name is all after the '@'. In
        // "@ball(0.1,0)" open is 5, so the name is "ball" and the offset "0.1,0".
        const std::size_t open = std::min(text.find('('), text.size());
        landmark_ = text.substr(1, open - 1);
        if (landmark_.empty()) throw Malformed("a landmark needs a name");
        if (open == text.size()) return;
        if (!text.ends_with(')')) throw Malformed("a landmark's offset is not closed");
        shares_ = ParseVector<Vec2>(text.substr(open + 1, text.size() - open - 2));
    } else {
        shares_ = ParseVector<Vec2>(text);
    }
}

Vec2 Place::Pixels() const {
    // Plain shares count from the origin: 0.5,0.8 on a screen of 1280x720 is 640,576.
    std::optional<Vec2> from = Vec2{};
    if (world_) from = Project(*world_);
    if (!landmark_.empty()) from = TouchedAt(ActiveScene().Landmark(landmark_));
    if (!from)
        throw Failure(world_ ? "the point is off screen" : landmark_ + " is hidden, covered or off screen");
    // An offset that leads past an edge is held at the edge.
    return glm::clamp(*from + shares_ * ScreenSize(), Vec2{}, ScreenSize());
}

std::optional<Rect> SeenBounds(const Object* object) {
    if (!SeenAt(object)) return {};
    const auto* rect = object->Get<UiRect>();
    if (!rect) return {};
    const Rect local = rect->LocalRect();
    const Vec2 low = object->TransformPoint({local.Min(), 0});
    const Vec2 high = object->TransformPoint({local.At({1, 1}), 0});
    // A flipped object swaps its corners, so they are sorted to keep the width and height from
    // going negative.
    const Vec2 from = glm::min(low, high), to = glm::max(low, high);
    return Rect{from.x, from.y, to.x - from.x, to.y - from.y};
}

std::optional<Vec2> SeenAt(const Object* object) {
    if (!object || !object->IsActive()) return {};
    const auto* rect = object->Get<UiRect>();
    // Objects of the world have no UiRect and are found through the camera.
    if (!rect) return Project(object->Position());
    if (!IsUiVisible(*object)) return {};
    return rect->ScreenCentre();
}

std::optional<Vec2> TouchedAt(const Object* object) {
    // Only UI objects are tested for cover; others are treated as in SeenAt.
    if (object && object->Get<UiRect>() && !IsUiReachable(*object)) return {};
    return SeenAt(object);
}

}  // namespace playtest
