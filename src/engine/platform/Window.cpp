#include "engine/platform/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <cairo.h>

#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/input/InputDevice.h"
#include "engine/math/Color.h"

namespace engine {
namespace {

constexpr int kMinWidth = 480;
constexpr int kMinHeight = 270;

/// The arrow keys stand in for W, A, S and D. 0 for a key that the game has no use for.
char KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_UP: return 'w';
        case SDLK_LEFT: return 'a';
        case SDLK_DOWN: return 's';
        case SDLK_RIGHT: return 'd';
        default: return code < 128 ? static_cast<char>(code) : '\0';
    }
}

int ButtonOf(int sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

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

bool Window::ReadEvents(InputDevice& input) {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type == SDL_QUIT) return false;
        Translate(event, input);
    }
    return true;
}

void Window::Translate(const SDL_Event& event, InputDevice& input) const {
    const auto fingerAt = [&] { return Vec2{event.tfinger.x, 1 - event.tfinger.y} * Size(); };
    switch (event.type) {
        case SDL_FINGERDOWN:
            // A laptop's touchpad reports fingers too; it already moves the mouse.
            if (SDL_GetTouchDeviceType(event.tfinger.touchId) <= SDL_TOUCH_DEVICE_DIRECT) {
                input.FingerDown(event.tfinger.fingerId, fingerAt());
            }
            break;
        case SDL_FINGERMOTION: input.FingerMove(event.tfinger.fingerId, fingerAt()); break;
        case SDL_FINGERUP: input.FingerUp(event.tfinger.fingerId); break;
        case SDL_MOUSEMOTION: input.MouseMove(MousePosition(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
            input.MouseMove(MousePosition(event.button.x, event.button.y));
            input.MouseButton(ButtonOf(event.button.button), true);
            break;
        case SDL_MOUSEBUTTONUP: input.MouseButton(ButtonOf(event.button.button), false); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: input.Key(KeyOf(event.key.keysym.sym), event.type == SDL_KEYDOWN); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                input.LiftAll();
            }
            break;
        default: break;
    }
}

Vec2 Window::MousePosition(int x, int y) const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    return Vec2{x, height - y} * Size() / Vec2{std::max(width, 1), std::max(height, 1)};
}

void Window::Present() {
    // Off screen there is nothing to swap, and nothing else would make the frame be drawn.
    HasDisplay() ? SDL_GL_SwapWindow(window_) : glFinish();
}

ScreenPixels Window::ReadPixels() const {
    ScreenPixels screen{static_cast<int>(Size().x), static_cast<int>(Size().y)};
    screen.pixels.resize(static_cast<std::size_t>(screen.width) * screen.height);
    glReadPixels(0, 0, screen.width, screen.height, GL_RGBA, GL_UNSIGNED_BYTE, screen.pixels.data());
    return screen;
}

bool Window::SavePng(const std::string& path) const {
    const auto width = static_cast<std::size_t>(Size().x), height = static_cast<std::size_t>(Size().y);
    const std::vector<Color32> drawn = ReadPixels().pixels;

    // GL's rows run from the bottom, a picture's from the top.
    std::vector<std::uint32_t> picture(drawn.size());
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        picture[(height - 1 - i / width) * width + i % width] =
            drawn[i].r << 16 | drawn[i].g << 8 | drawn[i].b;
    }
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(picture.data()), CAIRO_FORMAT_RGB24, static_cast<int>(width),
        static_cast<int>(height), static_cast<int>(width * sizeof picture[0]));
    const bool written = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return written;
}

}  // namespace engine
