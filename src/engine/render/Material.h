#pragma once

#include <memory>
#include <string_view>

#include "engine/render/Texture.h"

namespace engine {

enum class Shading {
    lit,
    unlit,  ///< The cheapest: for what glows, and for scenery whose light is baked into its vertices.
    /// Unlit bands with smooth edges, for painted lines, cords and ribbons; it needs a blend. u is -1 and 1
    /// at the edges, and each normal is the step from the band's middle out to its vertex.
    stroke,
};

enum class Blend { opaque, alpha, additive };

/// How a surface looks: its colour times the vertex colour times the texture.
struct Material {
    Color color;  ///< The "_Color" property.
    TexturePtr texture;
    Shading shading = Shading::lit;
    Blend blend = Blend::opaque;
    float gloss = 0.25f;  ///< Strength of the highlight, 0..1.
    bool twoSided = false;
    /// Lies flat on the floor: drawn after it and under the shadows, without fighting it for depth.
    bool decal = false;
    /// Blended, and never seen against the floor, like a crowd in the stands: drawn before the floor's
    /// reflections and shadows, so that a software renderer can fill its pixels while it works those out.
    bool offFloor = false;
    /// Among opaque surfaces, among decals and among blended surfaces, higher orders are drawn later.
    int order = 0;

    /// "_Color" is the only colour property: any other id reads white and is not stored.
    static int PropertyId(std::string_view name);
    Color GetColor(int propertyId) const;
    void SetColor(int propertyId, Color value);
};

using MaterialPtr = std::shared_ptr<Material>;

inline MaterialPtr MakeMaterial(Material material = {}) {
    return std::make_shared<Material>(std::move(material));
}

/// A new material of a named shader. "Particles/Additive" glows; any other name is plain and lit.
MaterialPtr MaterialOfShader(std::string_view shader);

/// The shared lit, white material that shows a mesh in its vertex colours.
const MaterialPtr& DefaultMaterial();

}  // namespace engine
