/*
 * Maps property names to integer ids for reading and writing a material's colour, and makes
 * materials from shader names.
 */
#include "engine/render/Material.h"

namespace engine {
namespace {

constexpr int kUnknownProperty = 0;
constexpr int kColorProperty = 1;

}  // namespace

int Material::PropertyId(std::string_view name) {
    return name == "_Color" ? kColorProperty : kUnknownProperty;
}

Color Material::GetColor(int propertyId) const {
    return propertyId == kColorProperty ? color : Color{};
}

void Material::SetColor(int propertyId, Color value) {
    if (propertyId == kColorProperty) color = value;
}

MaterialPtr MaterialOfShader(std::string_view shader) {
    if (shader != "Particles/Additive") return MakeMaterial();
    return MakeMaterial({.shading = Shading::unlit, .blend = Blend::additive, .twoSided = true});
}

// Made on the first call and then shared, so a change through one holder shows in all the others.
const MaterialPtr& DefaultMaterial() {
    static const MaterialPtr material = MakeMaterial();
    return material;
}

}  // namespace engine
