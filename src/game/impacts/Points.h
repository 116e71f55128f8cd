#pragma once

#include <string>

#include "game/common/Common.h"

namespace game {

/// The pool of score pop-ups.
class Points : public Component {
public:
    /// The texts that a pop-up can show, from "+10" to "+5000".
    static constexpr int kPopUps = 17;

    /// Inactive at the start; each carries a `PointMove` on itself or on a child.
    std::vector<Object*> pointsPool;

    /// Shows the pop-up text `amount` at a world position, unless every pop-up is in use.
    void GetPoints(int amount, Vec3 place);
};

/// One pop-up: it appears beside the hit, floats up and goes back to the pool.
class PointMove : public Component {
public:
    using Push = Event<>;
    /// A pop-up has appeared.
    static inline Push Offset;

    Object* point = nullptr;  ///< The pooled root; its position is a screen point.
    UiRect* floater = nullptr;
    UiText* value = nullptr;
    Camera* sideCam = nullptr;
    Camera* mainCam = nullptr;  ///< Projects the hit instead while the side camera is off.
    UiAnimation* spin = nullptr;
    std::vector<std::string> amounts;  ///< By pop-up.
    REQUIRED_REFERENCES(point, floater, value, sideCam, spin)
    CHECKED_INDICES(AT_LEAST(amounts, Points::kPopUps))

    float spinHeight = 0;
    float percent = 0;
    float offsetter = 10;  ///< Sideways shift of the next placement, in pixels.
    bool switcher = true;

    void OnEnable() override;
    void OnDisable() override;

    /// False, after an error line, when there is no such text.
    bool Placement(int amount, Vec3 place);
    /// Moves the next placement to the other side of its hit.
    void Mover();

private:
    Routine ShutOff();
};

}  // namespace game
