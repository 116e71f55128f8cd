/*
 * Hangs one skinned mesh for each outfit part below a skeleton's root and binds it to the bones.
 * Figures share the meshes, but `Dress` makes new materials for each, which `DressAlike` then
 * swaps for those of another figure.
 */
#include "content/athlete/Outfit.h"

#include "content/athlete/model/Figure.h"
#include "engine/render/Renderer.h"

namespace content {
namespace {

struct Part {
    const char* name;
    MeshPtr mesh;
    float gloss;
};

const std::array<Part, kOutfitParts>& Parts() {
    using namespace figure;
    // Built on the first call and kept. The order must match `kDefaultOutfit`, as both are read
    // with the same index.
    static const std::array<Part, kOutfitParts> parts{{
        {"Body", Head().Add(BareTorso()).Add(Arms()).Add(Legs()).ToMesh(), 0.22f},
        {"Shirt", Jersey().ToMesh(), 0.12f},
        {"Shorts", Shorts().ToMesh(), 0.12f},
        {"Socks", Socks().Add(Headband()).Add(Wristbands()).ToMesh(), 0},
        {"Shoes", Shoes().ToMesh(), 0.4f},
    }};
    return parts;
}

}  // namespace

Skins Dress(const Skeleton& skeleton) {
    Skins skins{};
    for (int i = 0; i < kOutfitParts; ++i) {
        const Part& part = Parts()[i];
        skins[i] = &skeleton.root->AddChild(part.name).Add<SkinnedMeshRenderer>(
            part.mesh, MakeMaterial({.color = kDefaultOutfit[i], .gloss = part.gloss}));
        skins[i]->castsShadow = true;
        skins[i]->Bind({skeleton.bones.begin(), skeleton.bones.end()});
    }
    return skins;
}

void DressAlike(const Skeleton& skeleton, const Skins& original) {
    const Skins skins = Dress(skeleton);
    // The pointers are copied once: a changed material shows on both figures, but a new one
    // assigned to the original later does not.
    for (int i = 0; i < kOutfitParts; ++i) skins[i]->material = original[i]->material;
}

}  // namespace content
