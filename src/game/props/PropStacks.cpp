/*
 * Keeps a prop's four slots and the lists of what stands on each. FindClosestStack picks the
 * nearest slot, carries on into the slots of whatever is on top there, and leaves its choice in
 * num, originalNum and placeLocation. AddToStack relies on that stored choice, so a search has to
 * come first. Removals go through RemoveIf, which brings the inStack flags back in line with the
 * lists.
 */
#include "game/props/PropStacks.h"

#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "game/props/FindCombinedSize.h"
#include "game/props/StackBody.h"

namespace game {
namespace {

constexpr float kSearchRange = 100000;

}  // namespace

void PropStacks::OnEnable() {
    // The event does not say which stack is meant, so every enabled PropStacks gets it; one that
    // does not list the object stays as it is.
    FindCombinedSize::TopChildreleasing.Attach(this, &PropStacks::RemoveFromStack);
}

void PropStacks::OnDisable() {
    FindCombinedSize::TopChildreleasing.Detach(this, &PropStacks::RemoveFromStack);
}

void PropStacks::OnFirstFrame() {
    locations = {localStackPos0, localStackPos1, localStackPos2, localStackPos3};
}

int PropStacks::FindClosestStack(Vec3 pos) {
    num = 0;
    float best = kSearchRange;
    for (int slot = 0; slot < kSlots; ++slot) {
        const float distance = Distance(Owner().TransformPoint(locations[slot]), pos);
        // On a tie the lower slot wins: distances 3, 1, 1, 4 choose slot 1.
        if (distance < best) {
            best = distance;
            num = slot;
        }
    }
    originalNum = num;
    placeLocation = locations[num];

    if (PropStacks* top = SlotsOnTopOf(originalNum)) {
        childStack = top;
        num = top->FindClosestStack(pos);
        worldPos = top->Owner().TransformPoint(top->locations[num]);
        // Converted back to this prop's space, so the caller can use placeLocation with this owner
        // whether or not the slot was occupied. From here num is a slot of the top object, while
        // originalNum is still one of this prop's.
        placeLocation = Owner().InverseTransformPoint(worldPos);
    }
    return num;
}

void PropStacks::AddToStack(int /*id*/, Transform& obj) {
    if (PropStacks* top = SlotsOnTopOf(originalNum))
        top->AddToStack(top->FindClosestStack(obj.Position()), obj);
    // Listed last on purpose: if obj were already in the list, it would count as the top and be
    // added to its own slots.
    Lists()[originalNum]->push_back(&obj);
    UpdateFlags();
}

Transform* PropStacks::GetTop() {
    // Starting at 1 keeps empty lists out. Sizes 2, 3, 0, 3 leave the last objects of the second
    // and fourth lists, and one of them is drawn at random.
    std::size_t most = 1;
    std::vector<Transform*> tied;
    for (const auto* list : Lists()) {
        if (list->size() > most) tied.clear();
        most = std::max(most, list->size());
        if (list->size() == most) tied.push_back(list->back());
    }
    if (tied.empty()) return nullptr;
    return tied.size() == 1 ? tied.front() : tied[RandomInt(0, static_cast<int>(tied.size()))];
}

void PropStacks::RemoveFromStack(Transform* obj) {
    RemoveIf([obj](Transform* listed) { return listed == obj; });
}

void PropStacks::RemoveStrays() {
    RemoveIf(
        [this](Transform* listed) { return !IsStacked(*listed) || listed->Parent() != Owner().Parent(); });
}

void PropStacks::ClearLists() {
    RemoveIf([](Transform*) { return true; });
}

void PropStacks::CheckForStacks() {
    for (int slot = 0; slot < kSlots; ++slot) {
        const std::vector<Transform*>& list = *Lists()[slot];
        if (list.empty()) continue;
        Log(" I have an object in stack{0}. Look in stack{0}List for obj info", slot);
        for (const Transform* prop : list) Log(" this is what I see in stack{} {}", slot, prop->name);
        Log(" The top object should be the last one added. I show that to be {}", list.back()->name);
    }
}

PropStacks* PropStacks::SlotsOnTopOf(int slot) {
    const std::vector<Transform*>& list = *Lists()[slot];
    // Null stands for an empty slot as well as for a top object without slots, and a search then
    // ends at this prop's own slot.
    return list.empty() ? nullptr : list.back()->Get<PropStacks>();
}

void PropStacks::RemoveIf(const std::function<bool(Transform*)>& unwanted) {
    for (auto* list : Lists()) std::erase_if(*list, unwanted);
    UpdateFlags();
}

void PropStacks::UpdateFlags() {
    inStack0 = !stack0List.empty();
    inStack1 = !stack1List.empty();
    inStack2 = !stack2List.empty();
    inStack3 = !stack3List.empty();
}

}  // namespace game
