#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Scene.h"

namespace engine {

/// The light of a scene: `scene.System<Lighting>()`. Shadows fall on the plane y = 0.
struct Lighting : SceneSystem {
    /// How far the main light reaches round to the side that faces away from it, which keeps shading soft.
    static constexpr float kKeyWrap = 0.25f;

    Color background = Rgb(0x10162e);

    Vec3 toKey = Normalized(Vec3{0.45f, 0.7f, -0.52f});  ///< Unit vector toward the main light.
    Color key{0.54f, 0.49f, 0.40f};
    Color sky{0.63f, 0.66f, 0.76f};     ///< Fill on what faces up.
    Color ground{0.60f, 0.52f, 0.50f};  ///< Fill on what faces down.
    Color rim{0.20f, 0.25f, 0.34f};     ///< Added where a surface turns away from the eye.

    /// How far a shadow lies from its caster, in x and z, for each unit of height.
    Vec2 shadowSlant{-0.16f, 0.12f};
    Color shadow = Rgb(0x241038, 0.4f);

    /// How strongly the floor mirrors what casts shadows on it, 0..1, and the height at which that has faded.
    float reflection = 0;
    float reflectionHeight = 14;

    /// The light that falls on a matt surface, for baking into scenery.
    Color On(Vec3 normal) const;
};

}  // namespace engine
