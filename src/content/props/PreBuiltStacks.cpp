/*
 * Builds two fixed stacks from lists of pieces. `BuildStack` makes the parent and its props, and
 * hands the layout to a `StackReminder`. Heights come from the models' slots, so a changed model
 * moves whatever stands on it.
 */
#include "content/props/PreBuiltStacks.h"

#include "content/props/PropFactory.h"
#include "content/scenes/Court.h"
#include "engine/physics/Physics.h"
#include "game/common/Layers.h"
#include "game/common/Tags.h"
#include "game/props/PropId.h"
#include "game/props/StackReminder.h"

namespace content {
namespace {

using enum PropType;

struct Piece {
    PropType type;
    Vec3 foot;  ///< From the middle of the stack's underside.
    float heading = 0;
};

/// The stack has no `PropColl`: its props' triggers stand out of its box and report the hits.
Object& BuildStack(Court& court, int number, Vec3 place, float heading, const std::vector<Piece>& pieces) {
    Object& stack = court.scene.Create("PreBuiltStack", place);
    stack.tag = tags::kPropParent;
    stack.layer = layers::kStack;
    stack.Add<RigidBody>();
    stack.Add<BoxCollider>();
    stack.Add<PropParentId>().parentID = number;
    court.scene.SetLandmark("preBuiltStack" + std::to_string(number), stack);
    // Recorded before its props. `BuildProp` takes ids from the length of this list, so another
    // order would renumber them.
    court.recordedProps.push_back(&stack);

    auto& reminder = stack.Add<StackReminder>();
    for (const Piece& piece : pieces) {
        // Every prop is built at the same place. Its spot in the stack goes only into the
        // reminder, whose three lists must stay in step.
        Object& prop = BuildProp(court, piece.type, place);
        prop.SetParent(&stack);
        reminder.chairStack1.push_back(&prop);
        // A prop's origin is at half its height, so the foot is raised by that much.
        reminder.stackPos.push_back(piece.foot + kUp * StandingHeight(piece.type));
        reminder.stackRot.push_back({0, piece.heading, 0});
    }
    stack.Rotate(kUp, heading);
    return stack;
}

float TopOf(PropType type) {
    return ModelOf(type).slots.front().y;
}

}  // namespace

Object& BuildChairTower(Court& court) {
    const float seats = TopOf(table) + TopOf(chair);
    // The chairs face each other, and the upper table rests on both seats.
    return BuildStack(court, 1, {-42, 0, -12}, 90,
                      {{table, {}},
                       {chair, {-7, TopOf(table), 0}, -90},
                       {chair, {7, TopOf(table), 0}, 90},
                       {table, {0, seats, 0}},
                       {rack, {0, seats + TopOf(table), 0}}});
}

Object& BuildCanPyramid(Court& court) {
    constexpr float kPitch = 5.9f;
    std::vector<Piece> pieces;
    float height = 0;
    for (int count = 3; count > 0; --count) {
        const PropType type = count == 2 ? recycleCan : trashCan;
        // Centres the row: three cans at -5.9, 0 and 5.9, then two at -2.95 and 2.95, over the
        // gaps.
        for (int i = 0; i < count; ++i)
            pieces.push_back({type, {(i - (count - 1) / 2.0f) * kPitch, height, 0}});
        height += TopOf(type);
    }
    Object& pyramid = BuildStack(court, 2, {-2, 0, 26}, 0, pieces);
    // Pieces are listed from the bottom up and parented in that order, so the last child is the
    // top can.
    court.scene.SetLandmark("pyramidTop", *pyramid.Children().back());
    return pyramid;
}

}  // namespace content
