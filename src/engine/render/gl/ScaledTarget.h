#pragma once

#include "engine/render/gl/Gpu.h"

namespace engine {

/// An off-screen target with one sample to the pixel, spread over the whole screen once it is drawn: the
/// world with fewer pixels than the screen.
class ScaledTarget {
public:
    ScaledTarget();

    /// Sends drawing here, `width` by `height`. False, and nothing changes, when the card cannot do it.
    bool Begin(int width, int height);
    /// Spreads the picture, filtered, over the target bound before, `width` by `height`, and binds that
    /// again. Leaves no vertex array bound.
    void End(int width, int height);
    /// Gives the card its memory back; the next `Begin` asks for it again.
    void Release();

private:
    void Allocate();

    GLuint framebuffer_ = 0, color_ = 0, depth_ = 0, program_ = 0, vertexArray_ = 0;
    GLint destination_ = 0;
    int width_ = 0, height_ = 0;
    bool usable_ = false;
};

}  // namespace engine
