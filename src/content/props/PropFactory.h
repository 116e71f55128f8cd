#pragma once

#include "content/props/PropModels.h"

namespace game {
class BellGameRing;
}

namespace content {

struct Court;

/// The values are the kind ids that the props' names give.
enum class PropType {
    chair = 1,
    rack,
    table,
    trashCan,
    recycleCan,
    bowlingPin,
    croquetBall,
    croquetHoop,
    croquetGoal,
    bellGame,
    lamp,
    bench,
    grill,
    signpost,
    warningSign,
    picnicTable,
    shack,
    pineTree,
    broadLeafTree,
};
inline constexpr int kPropTypeCount = 19;

/// Made once per process.
const PropModel& ModelOf(PropType type);
/// How far a standing prop's origin, at half its height, is above the floor.
float StandingHeight(PropType type);

/// A complete prop at rest on the floor at `place`, with no parent, and known to the recorder. At heading 0
/// it faces -z. Croquet pieces and the bell game come with their scoring parts; a pin gets its own from its
/// set.
Object& BuildProp(Court& court, PropType type, Vec3 place, float heading = 0);

/// A "BowlingPinSet" of ten scoring pins, which are its children. The head pin stands at `place`, and at
/// heading 0 the triangle opens toward +z.
Object& BuildPinSet(Court& court, Vec3 place, float heading = 0);

/// An empty stack group, as `PropColl::parent` wants it.
Object& BuildStackGroup(Scene& scene);

}  // namespace content
