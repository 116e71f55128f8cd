#pragma once

#include <array>

#include "content/athlete/Skeleton.h"
#include "engine/render/Material.h"

namespace content {

/// Body, shirt, shorts, socks, shoes.
inline constexpr int kOutfitParts = 5;
inline constexpr std::array<Color, kOutfitParts> kDefaultOutfit{Rgb(0xc07c50), Rgb(0xf0364c), Rgb(0xf0364c),
                                                                Rgb(0xffffff), Rgb(0x22c3e6)};

/// The skinned meshes of one figure, by outfit part.
using Skins = std::array<SkinnedMeshRenderer*, kOutfitParts>;

/// Puts the athlete's meshes, in the default colours, on a skeleton that stands in its rest pose.
Skins Dress(const Skeleton& skeleton);
/// The same for a double, who shares the materials of `original` and so always has its colours.
void DressAlike(const Skeleton& skeleton, const Skins& original);

}  // namespace content
