/*
 * Keeps a stack of props under one owner and takes it apart again. Enabling it lists the children
 * and combines them; later the whole stack can be scattered, its top prop taken off, or its
 * children detached when a replay starts. The methods share childArray, which has to match the
 * actual children.
 */
#include "game/props/FindCombinedSize.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/player/BBall.h"
#include "game/props/PropKinds.h"
#include "game/props/PropStacks.h"
#include "game/props/StackBody.h"
#include "game/replay/InstantReplayButton.h"

namespace game {
namespace {

constexpr float kWidening = 0.3f;
constexpr float kLastPropLift = 5;

}  // namespace

void FindCombinedSize::OnEnable() {
    InstantReplayButton::StartReplay.Attach(this, &FindCombinedSize::UnparentForReplay);
    BBall::StartReplay.Attach(this, &FindCombinedSize::UnparentForReplay);
    CalcBounds();
}

void FindCombinedSize::OnDisable() {
    // Mirrors the two subscriptions of OnEnable, so a disabled stack no longer answers a replay.
    InstantReplayButton::StartReplay.Detach(this, &FindCombinedSize::UnparentForReplay);
    BBall::StartReplay.Detach(this, &FindCombinedSize::UnparentForReplay);
}

void FindCombinedSize::CalcBounds() {
    childArray = Owner().Children();
    addSize = CombineStack(Owner(), kWidening);
}

void FindCombinedSize::ReleaseChildren() {
    ScatterStack(Owner(), childArray, ReleaseAfterHit);
}

void FindCombinedSize::ReleaseTopChild() {
    if (childArray.empty() || childArray.front()->IsDestroyed()) return;
    // The list is not sorted by height, so the highest prop has to be searched for.
    Transform* top = *std::max_element(childArray.begin(), childArray.end(), [](Transform* a, Transform* b) {
        return a->Position().y < b->Position().y;
    });
    // The width of the combined box in world units: a size of 2 at scale 1.5 moves the prop 3 to
    // the right. Taken first, while the box still covers the full stack.
    const Vec3 aside = kRight * Owner().Get<BoxCollider>()->Size().x * Owner().Scale().x;

    // Listeners are told while the prop is still a child and still listed.
    TopChildreleasing.Raise(top);
    if (auto* box = top->Get<BoxCollider>()) box->SetEnabled(true);
    TakeOut(*top, aside);

    // TakeOut has already shortened the list, so a stack of two gets here with one prop left. That
    // one is freed as well, lifted and moved the opposite way to keep clear of the first.
    if (childArray.size() == 1) {
        Transform& last = *childArray.front();
        if (auto* slots = last.Get<PropStacks>()) slots->bottom = false;
        TakeOut(last, kUp * kLastPropLift - aside);
    }
    if (childArray.empty()) Owner().Destroy();
    CalcBounds();
}

void FindCombinedSize::TakeOut(Transform& prop, Vec3 shift) {
    if (auto* slots = prop.Get<PropStacks>()) slots->ClearLists();
    prop.SetParent(nullptr);
    std::erase(childArray, &prop);
    prop.Translate(shift);
    // Comes last, so the prop is set up on its own and in its new place.
    SetUp(prop);
}

void FindCombinedSize::UnparentForReplay() {
    DetachProps(childArray);
}

void FindCombinedSize::ReleaseAfterHit(Transform& prop) {
    // A prop with this name and no dispatch kind is left out of the dispatch.
    if (prop.NameContains("GrillTop") && !DispatchKindOf(prop)) {
        Log("this was the problem");
        return;
    }
    Dispatch(prop, &PropConfig::ReleaseAfterHit);
}

void FindCombinedSize::SetUp(Transform& prop) {
    if (IsDispatchedAs(prop, "Chair")) Log(" This does Something");
    Dispatch(prop, &PropConfig::SetUp);
}

}  // namespace game
