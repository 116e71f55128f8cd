#include "engine/platform/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstdlib>
#include <stdexcept>
#include <string_view>

namespace engine {
namespace {

constexpr int kMinWidth = 480;
constexpr int kMinHeight = 270;

/// Without a display SDL falls back to drivers that show nothing.
bool HasDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver != "offscreen" && driver != "dummy" && driver != "evdev";
}

}  // namespace

Window::Window(const std::string& title, int width, int height, bool onScreen) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Through EGL a machine without a working driver gets an error to report, where the X server's own
    // error would end the game with lines nobody can act on. Mesa's warnings about it stay quiet.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    setenv("EGL_LOG_LEVEL", "fatal", 0);
    if (!onScreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || (onScreen && !HasDisplay())) {
        Fail("there is no display to open a window on");
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel :
         {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    if (!context_) Fail(std::string{"OpenGL ES 3 is not available: "} + SDL_GetError());
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    for (const char* name : {"llvmpipe", "softpipe", "SwiftShader"})
        software_ |= renderer && std::string_view{renderer}.find(name) != std::string_view::npos;
    if (onScreen) SDL_SetWindowMinimumSize(window_, kMinWidth, kMinHeight);
    SDL_GL_SetSwapInterval(1);
}

Window::~Window() {
    Close();
}

void Window::Fail(const std::string& what) {
    Close();
    throw std::runtime_error(what);
}

void Window::Close() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2 Window::Size() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return {std::max(width, 1), std::max(height, 1)};
}

bool Window::IsMinimised() const {
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0;
}

void Window::Present() {
    // Off screen there is nothing to swap, and nothing else would make the frame be drawn.
    HasDisplay() ? SDL_GL_SwapWindow(window_) : glFinish();
}

}  // namespace engine
