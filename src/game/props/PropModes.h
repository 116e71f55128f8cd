#pragma once

#include <array>
#include <optional>

#include "game/common/Common.h"

namespace game {

enum class PropMode {
    setUp,            ///< Standing on its own.
    manualMove,       ///< Held by the editor.
    asParent,         ///< Touched by a dragged prop: the base of a new stack.
    asChild,          ///< Inside a stack.
    afterHit,         ///< Knocked out of a stack.
    physicsOn,        ///< A step of building a stack.
    runStartFree,     ///< The start button was pressed, and the prop has no parent.
    runStartStacked,  ///< The same with a parent.
};
inline constexpr int kPropModeCount = 8;

enum class BodySetting { unchanged, dynamic, frozen };
/// `on` and `off` leave a collider solid or a trigger, as it was.
enum class ColliderSetting { keep, on, off, onSolid, onTrigger, offSolid, offTrigger };

/// What one mode does to each part of a prop. A part with no setting is left alone.
struct PropSettings {
    const char* log = nullptr;
    std::optional<BodySetting> rb;
    std::optional<ColliderSetting> trigger, colliders;
    std::optional<ColliderSetting> round;   ///< Capsules and spheres of the prop's own body.
    std::optional<ColliderSetting> hollow;  ///< A croquet hoop's thin triggers.
    std::optional<ColliderSetting> loose;   ///< A rack's balls or a grill's top.
    std::optional<BodySetting> looseRbs;
};

/// The modes of one config class.
struct PropModeTable {
    std::array<PropSettings, kPropModeCount> modes;
    bool followsRunStart = true;  ///< The start button's press applies the run-start mode.
    bool hasRunStartKey = false;  ///< So does the development key P.

    constexpr const PropSettings& operator[](PropMode mode) const { return modes[static_cast<int>(mode)]; }
};

extern const PropModeTable kChairModes, kTrashCanModes, kRecycleCanModes, kScoreTableModes, kShackModes,
    kCroquetHoopModes, kLawnGameModes, kRackModes, kGrillModes;

void Switch(const std::vector<RigidBody*>& bodies, std::optional<BodySetting> setting);
void Switch(const std::vector<Collider*>& colliders, std::optional<ColliderSetting> setting);

}  // namespace game
