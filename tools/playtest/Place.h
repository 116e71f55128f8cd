#pragma once

#include <optional>
#include <string>

#include "engine/Fwd.h"
#include "engine/math/Math.h"
#include "engine/math/Rect.h"

namespace playtest {

/// Somewhere to touch: `0.5,0.8` in shares of the screen, `world:x,y,z`, `@landmark` or `@landmark(dx,dy)`.
class Place {
public:
    /// Throws `Malformed`.
    explicit Place(std::string_view text);

    /// Where it is now. Throws `Failure` for a landmark that is hidden or a point that is off the screen.
    engine::Vec2 Pixels() const;

private:
    std::string landmark_;
    std::optional<engine::Vec3> world_;
    engine::Vec2 shares_;  ///< From the landmark, if there is one.
};

/// Where the object is seen, or nothing when it is missing, hidden or off the screen.
std::optional<engine::Vec2> SeenAt(const engine::Object* object);
/// The rectangle of the screen, in pixels from the bottom left, that a UI object takes, when it is seen.
std::optional<engine::Rect> SeenBounds(const engine::Object* object);
/// Where a finger would touch the object: as `SeenAt`, but nothing for a control that another covers.
std::optional<engine::Vec2> TouchedAt(const engine::Object* object);

}  // namespace playtest
