#pragma once

#include "engine/render/gl/Gpu.h"

namespace engine {

/// The shader that draws the world, compiled for one combination of features so that no pixel pays for more.
struct SurfaceShader {
    enum Feature : unsigned { lit = 1, textured = 2, stroke = 4, shadow = 8, reflection = 16 };
    enum Attribute : GLuint { position, normal, uv, vertexColor, tint };

    explicit SurfaceShader(unsigned features);

    GLuint program;
    GLint toClip, screen, model, normalMatrix, color, surface, light, reflectionFade;
};

}  // namespace engine
