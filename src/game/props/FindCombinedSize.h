#pragma once

#include "game/common/Common.h"

namespace game {

/// On a stack group that the player has built: makes its props one body, and takes them apart again.
class FindCombinedSize : public Component {
public:
    /// The prop that is taken off the top.
    using TopChild = Event<Transform*>;
    static inline TopChild TopChildreleasing;

    std::vector<Transform*> childArray;  ///< The props, as the last `CalcBounds` found them.
    Vec3 addSize;                        ///< How much wider than the props the group's box is.

    /// Fits the box and the mass to the props, lifts the group and lets it fall.
    void CalcBounds();
    /// Sets every prop loose.
    void ReleaseChildren();
    /// Sets the highest prop down beside the group. A group left with one prop is dissolved.
    void ReleaseTopChild();
    void UnparentForReplay();
    static void ReleaseAfterHit(Transform& prop);
    static void SetUp(Transform& prop);

    void OnEnable() override;
    void OnDisable() override;

private:
    void TakeOut(Transform& prop, Vec3 shift);
};

}  // namespace game
