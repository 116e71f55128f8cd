/*
 * Maps prop names to ids and to the config components that carry out mode changes. One table
 * serves both purposes, but ids and configs are looked up by different name parts and in different
 * orders. Dispatch finds the first kind whose `dispatchName` occurs in the name, fetches that
 * kind's config from the prop and calls the given method on it.
 */
#include "game/props/PropKinds.h"

#include <algorithm>
#include <span>

#include "engine/core/Log.h"
#include "game/props/PropMove.h"

namespace game {
namespace {

// Gives each config class a finder of the same function type, so that the table can store them
// side by side. The result is null if the prop lacks that component.
template <class Config>
PropConfig* Find(const Object& prop) {
    return prop.Get<Config>();
}

/// In the order in which a dispatch tests the names.
constexpr PropKind kKinds[] = {
    {3, "Table", "Table", Find<ScoreTableConfig>, &PropMove::tableOffset},
    {1, "Chair", "Chair", Find<ChairConfig>, &PropMove::chairOffset},
    {2, "Rack", "Rack", Find<RackConfig>, &PropMove::rackOffset},
    {4, "Trash", "Trash", Find<TrashCanConfig>, &PropMove::trashOffset},
    {5, "Recycle", "Recycle", Find<RecycleCanConfig>, &PropMove::recycleOffset},
    {6, "BowlingPinProp", "BowlingPinProp", Find<BowlingPinConfig>, &PropMove::bowlingPinOffset},
    {7, "CroquetBallProp", "CroquetBallProp", Find<CroquetBallConfig>, &PropMove::croquetBallOffset},
    {8, "CroquetHoopProp", "CroquetHoopProp", Find<CroquetHoopConfig>, &PropMove::croquetHoopOffset},
    {9, "CroquetGoalProp", "CroquetGoalProp", Find<CroquetGoalConfig>, &PropMove::croquetGoalOffset},
    {10, "BellGameProp", "BellGameProp", Find<BellGameConfig>, &PropMove::bellGameOffset},
    {11, "ParkLight", "ParkLightProp", Find<ChairConfig>, &PropMove::parkLightOffset},
    {12, "ParkBenchProp", "ParkBenchProp", Find<ChairConfig>, &PropMove::parkBenchOffset},
    {13, "GrillProp", "GrillProp", Find<GrillConfig>, &PropMove::grillOffset},
    {14, "ParkSign1", "ParkSign1Prop", Find<ChairConfig>, &PropMove::parkSign1Offset},
    {15, "ParkSign2", "ParkSign2Prop", Find<ChairConfig>, &PropMove::parkSign2Offset},
    {17, "Shack", "ShackProp", Find<ShackConfig>, &PropMove::shackOffset},
    {16, "PicnicT", "PicnicTProp", Find<ChairConfig>, &PropMove::picnicTableOffset},
    {18, "PineTreeProp", "PineTreeProp", Find<ChairConfig>, &PropMove::pineTreeOffset},
    {19, "BroadLeafTreeProp", "BroadLeafTreeProp", Find<ChairConfig>, &PropMove::broadLeafTreeOffset},
};
// Counts entries from the front of `kKinds`, so the table, chair, rack, trash and recycle rows
// must stay its first five.
constexpr std::size_t kCourtsideKinds = 5;

/// The order in which a name is tested for its id.
constexpr int kIdOrder[] = {3, 2, 1, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};

}  // namespace

const PropKind* KindWithId(int id) {
    const auto* kind = std::find_if(std::begin(kKinds), std::end(kKinds),
                                    [id](const PropKind& kind) { return kind.id == id; });
    return kind == std::end(kKinds) ? nullptr : kind;
}

int KindIdOf(const Object& prop) {
    for (const int id : kIdOrder) {
        // The lookup is not tested for null, so each id in `kIdOrder` needs a row in `kKinds`.
        // Order matters when a name holds several parts: "RackChair" gets id 2 here, as 2 is
        // tested before 1, yet DispatchKindOf returns the chair row.
        if (prop.NameContains(KindWithId(id)->idName)) return id;
    }
    return -1;
}

const PropKind* DispatchKindOf(const Object& prop, Chain chain) {
    for (const PropKind& kind :
         std::span(kKinds, chain == Chain::full ? std::size(kKinds) : kCourtsideKinds)) {
        if (prop.NameContains(kind.dispatchName)) return &kind;
    }
    return nullptr;
}

bool IsDispatchedAs(const Object& prop, std::string_view dispatchName) {
    const PropKind* kind = DispatchKindOf(prop);
    // Compares with the row that won the search, not with the prop's name. A name holding both
    // "Table" and "Chair" is dispatched as "Table" only.
    return kind && kind->dispatchName == dispatchName;
}

void Dispatch(Object& prop, void (PropConfig::*operation)(), Chain chain) {
    const PropKind* kind = DispatchKindOf(prop, chain);
    // Under the courtside chain this also catches kinds beyond the first five, such as
    // "GrillProp".
    if (!kind) {
        LogError(" I dont know what prop this is. ID needs to be here");
    } else if (PropConfig* config = kind->findConfig(prop)) {
        (config->*operation)();
    } else {
        Log("{} lacks the config of its kind", prop.name);
    }
}

}  // namespace game
