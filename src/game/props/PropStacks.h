#pragma once

#include <array>

#include "game/common/Common.h"

namespace game {

/// The four places on a prop where another can be set down, each with the props stacked above it.
class PropStacks : public Component {
public:
    static constexpr int kSlots = 4;

    bool inStack0 = false, inStack1 = false, inStack2 = false, inStack3 = false;  ///< That list is not empty.
    bool bottom = false;  ///< This prop is the base of a stack.
    /// In local space. Of slots in the same place only the first is ever used.
    Vec3 localStackPos0, localStackPos1, localStackPos2, localStackPos3;
    std::array<Vec3, kSlots> locations;  ///< The same, copied in the first frame.
    /// In the order they were placed: the last is the slot's top.
    std::vector<Transform*> stack0List, stack1List, stack2List, stack3List;

    // What the last search found
    int originalNum = 0;  ///< The slot among this prop's own.
    int num = 0;          ///< The slot of the prop that the search went up to.
    Vec3 placeLocation;   ///< The free place, in this prop's local space.
    Vec3 worldPos;
    PropStacks* childStack = nullptr;

    /// Finds the free slot nearest to a world point, climbing the props that already stand on it.
    int FindClosestStack(Vec3 pos);
    int PropParentFindClosestStack(Vec3 pos) { return FindClosestStack(pos); }
    /// Records `obj` above the slot that the last search chose, here and in the prop on top of it.
    void AddToStack(int id, Transform& obj);
    /// The top of the fullest slot, drawn at random among equals; null when nothing is stacked.
    Transform* GetTop();
    void RemoveFromStack(Transform* obj);
    /// Forgets the props that were placed here but never became part of this prop's stack.
    void RemoveStrays();
    void ClearLists();
    /// Writes the lists to the debug log.
    void CheckForStacks();

    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;

private:
    std::array<std::vector<Transform*>*, kSlots> Lists() {
        return {&stack0List, &stack1List, &stack2List, &stack3List};
    }
    /// Null when the slot is free or its top has no slots.
    PropStacks* SlotsOnTopOf(int slot);
    void RemoveIf(const std::function<bool(Transform*)>& unwanted);
    void UpdateFlags();
};

}  // namespace game
