#pragma once

#include "engine/render/gl/Gpu.h"

namespace engine {

/// An off-screen target with several samples to the pixel, which smooths the edges of triangles.
class Multisampler {
public:
    /// Sends drawing here. False, and nothing changes, when the card cannot do it.
    bool Begin(int width, int height);
    /// Averages the picture into the target that was bound before, and binds that again.
    void End();
    /// Gives the card its memory back; the next `Begin` asks for it again.
    void Release();

private:
    void Allocate();

    GLuint framebuffer_ = 0, color_ = 0, depth_ = 0;
    GLint destination_ = 0;
    int width_ = 0, height_ = 0;
    bool usable_ = false;
};

}  // namespace engine
