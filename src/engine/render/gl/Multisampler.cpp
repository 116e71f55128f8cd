#include "engine/render/gl/Multisampler.h"

namespace engine {
namespace {

constexpr int kSamples = 4;

}  // namespace

bool Multisampler::Begin(int width, int height) {
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &destination_);
    if (width != width_ || height != height_) {
        width_ = width;
        height_ = height;
        Allocate();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, usable_ ? framebuffer_ : destination_);
    return usable_;
}

void Multisampler::End() {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination_);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // Once averaged, the samples are done with; a tiled card need not write them out.
    const GLenum done[] = {GL_COLOR_ATTACHMENT0, GL_DEPTH_STENCIL_ATTACHMENT};
    glInvalidateFramebuffer(GL_READ_FRAMEBUFFER, 2, done);
    glBindFramebuffer(GL_FRAMEBUFFER, destination_);
}

void Multisampler::Release() {
    const GLuint buffers[] = {color_, depth_};
    glDeleteRenderbuffers(2, buffers);
    color_ = depth_ = 0;
    width_ = height_ = 0;
}

void Multisampler::Allocate() {
    // Samples can only be averaged into a target of the same format.
    GLint alphaBits = 0;
    glGetIntegerv(GL_ALPHA_BITS, &alphaBits);

    if (!framebuffer_) glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    const auto attach = [&](GLuint& buffer, GLenum format, GLenum attachment) {
        if (!buffer) glGenRenderbuffers(1, &buffer);
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, width_, height_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(color_, alphaBits > 0 ? GL_RGBA8 : GL_RGB8, GL_COLOR_ATTACHMENT0);
    attach(depth_, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        usable_ = false;
        return;
    }

    // Drivers differ in what they will average into a window, so try it once.
    while (glGetError() != GL_NO_ERROR) continue;
    End();
    usable_ = glGetError() == GL_NO_ERROR;
}

}  // namespace engine
