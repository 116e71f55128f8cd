/*
 * Holds a mask of met layers for each of 32 layers.
 */
#pragma once

#include <array>

#include "engine/scene/Layers.h"

namespace engine {

/// Which layers meet. It is always symmetric.
class LayerTable {
public:
    LayerTable() { met_.fill(kAllLayers); }

    LayerMask MetBy(int layer) const { return met_[layer]; }
    bool Meet(int a, int b) const { return (met_[a] & MaskOf(b)) != 0; }

    void Set(int layer, LayerMask others) {
        for (std::size_t other = 0; other < met_.size(); ++other) {
            // `Set(3, MaskOf(5))` clears bit 3 in every row, sets it again in row 5, and leaves
            // row 3 with bit 5 alone.
            met_[other] &= ~MaskOf(layer);
            if (others & MaskOf(other)) met_[other] |= MaskOf(layer);
        }
        met_[layer] = others;
    }

private:
    std::array<LayerMask, 32> met_;
};

}  // namespace engine
