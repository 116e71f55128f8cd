/*
 * Lets the world be drawn into a texture of its own size and then stretches that over the target
 * that was bound before. `Begin` remembers that target and allocates when the size changes; `End`
 * draws the texture onto it with one triangle. `End` belongs only after a `Begin` that returned
 * true, since it discards the depth of whatever framebuffer is bound.
 */
#include "engine/render/gl/ScaledTarget.h"

namespace engine {
namespace {

// One triangle that covers the screen, made from the vertex's number alone.
constexpr const char* kVertexShader = R"(
out vec2 uv;
void main() {
    vec2 corner = vec2(float((gl_VertexID & 1) << 2), float((gl_VertexID & 2) << 1)) - 1.0;
    uv = corner * 0.5 + 0.5;
    gl_Position = vec4(corner, 0.0, 1.0);
})";

// `picture` is never set, so it keeps its initial value of 0 and reads texture unit 0, which `End`
// selects.
constexpr const char* kFragmentShader = R"(
uniform sampler2D picture;
in vec2 uv;
out vec4 color;
void main() {
    color = texture(picture, uv);
})";

}  // namespace

ScaledTarget::ScaledTarget() : program_(LinkProgram(kVertexShader, kFragmentShader)) {
    // Stays empty, as the shader needs no attributes. Having its own keeps arrays enabled for
    // other draws out of this one.
    glGenVertexArrays(1, &vertexArray_);
}

bool ScaledTarget::Begin(int width, int height) {
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &destination_);
    // A size that failed is not tried again until another is asked for or `Release` is called.
    if (width != width_ || height != height_) {
        width_ = width;
        height_ = height;
        Allocate();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, usable_ ? framebuffer_ : destination_);
    return usable_;
}

void ScaledTarget::End(int width, int height) {
    // Depth and stencil are done with; a tiled card need not write them out.
    const GLenum done[] = {GL_DEPTH_STENCIL_ATTACHMENT};
    glInvalidateFramebuffer(GL_FRAMEBUFFER, 1, done);
    // Must come before the draw: a texture may not be read while it is also the target drawn into.
    glBindFramebuffer(GL_FRAMEBUFFER, destination_);

    glViewport(0, 0, width, height);
    glUseProgram(program_);
    glBindVertexArray(vertexArray_);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, color_);
    // The corners are (-1, -1), (3, -1) and (-1, 3), with uv from 0 to 2, so the visible square
    // gets exactly 0 to 1. Depth test, blending and scissor apply as the caller left them.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

void ScaledTarget::Release() {
    glDeleteTextures(1, &color_);
    glDeleteRenderbuffers(1, &depth_);
    color_ = depth_ = 0;
    // A size of zero matches no real one, so the next `Begin` allocates even at the old size. The
    // framebuffer, program and vertex array are kept.
    width_ = height_ = 0;
}

void ScaledTarget::Allocate() {
    // The screen's format, so that what the driver built for the screen's draws serves here too.
    GLint alphaBits = 0;
    // Asks about the framebuffer that is bound now, so it has to come before our own is bound.
    glGetIntegerv(GL_ALPHA_BITS, &alphaBits);

    if (!framebuffer_) glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    if (!color_) glGenTextures(1, &color_);
    glBindTexture(GL_TEXTURE_2D, color_);
    glTexImage2D(GL_TEXTURE_2D, 0, alphaBits > 0 ? GL_RGBA8 : GL_RGB8, width_, height_, 0,
                 alphaBits > 0 ? GL_RGBA : GL_RGB, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter wants mipmaps, and with level 0 alone the texture would be
    // incomplete.
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);

    if (!depth_) glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width_, height_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
    usable_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, destination_);
}

}  // namespace engine
