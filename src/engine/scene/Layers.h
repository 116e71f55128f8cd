#pragma once

#include <cstdint>

namespace engine {

/// A set of the 32 layers, one bit each.
using LayerMask = std::uint32_t;

template <class... Layers>
constexpr LayerMask MaskOf(Layers... layers) {
    return (0U | ... | (1U << layers));
}

inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr LayerMask kAllLayers = ~0U;
inline constexpr LayerMask kDefaultRaycastLayers = ~MaskOf(kIgnoreRaycastLayer);

}  // namespace engine
