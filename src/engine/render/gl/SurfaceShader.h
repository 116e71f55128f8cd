#pragma once

#include "engine/render/gl/Gpu.h"

namespace engine {

/// The shader that draws the world, compiled for one combination of features so that no pixel pays for more.
struct SurfaceShader {
    enum Feature : unsigned {
        lit = 1,
        textured = 2,
        stroke = 4,
        instanced = 8,
        shadow = 16,
        reflection = 32
    };
    /// The instance's matrix takes four locations.
    enum Attribute : GLuint { position, normal, uv, vertexColor, tint, instanceColor, instanceMatrix };

    explicit SurfaceShader(unsigned features);

    GLuint program;
    GLint toClip, screen, model, normalMatrix, color, surface, light, reflectionFade;
};

}  // namespace engine
