/*
 * Passes SDL's events on to an `InputDevice` and reads the drawn picture back from GL. ReadEvents
 * drains the queue through Translate, which brings finger and mouse positions to the scale of
 * Size() with y counted from the bottom, where SDL counts from the top. SavePng builds on
 * ReadPixels and turns the rows over for the file.
 */
#include "engine/platform/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <cairo.h>

#include <vector>

#include "engine/input/InputDevice.h"
#include "engine/math/Color.h"

namespace engine {
namespace {

/// The arrow keys stand in for W, A, S and D. 0 for a key that the game has no use for.
char KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_UP: return 'w';
        case SDLK_LEFT: return 'a';
        case SDLK_DOWN: return 's';
        case SDLK_RIGHT: return 'd';
        // SDL gives character keys their unshifted ASCII value, so the A key yields 'a' with or
        // without Shift. Codes for function keys and the like lie far above 127, and a bare cast
        // would cut them down to unrelated characters.
        default: return code < 128 ? static_cast<char>(code) : '\0';
    }
}

// SDL numbers the middle button before the right one; here right is 1 and middle 2. Other buttons
// become -1, which Translate passes on as it is.
int ButtonOf(int sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

}  // namespace

bool Window::ReadEvents(InputDevice& input) {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        // Returns at once and leaves later events in the queue.
        if (event.type == SDL_QUIT) return false;
        Translate(event, input);
    }
    return true;
}

std::uint32_t Window::CancelledFinger() {
    // Registered once, on the first call, since each registration uses up another event number.
    static const std::uint32_t type = SDL_RegisterEvents(1);
    return type;
}

void Window::Translate(const SDL_Event& event, InputDevice& input) const {
    // The number is known only at run time, so it cannot be a case of the switch below. The
    // event's code carries the finger.
    if (event.type == CancelledFinger()) return input.FingerCancel(event.user.code);
    // SDL gives finger positions as shares of the window: (0.25, 0.25) at a size of 800 by 600
    // becomes (200, 450). Call it only for finger events, as `tfinger` shares its memory with the
    // other kinds.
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
        // A system that makes mouse events of its own from a touch marks them; the fingers already came.
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                input.MouseMove(MousePosition(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which == SDL_TOUCH_MOUSEID) break;
            // Moves the pointer first, so that the press counts where it happened even if no
            // motion event came before it.
            input.MouseMove(MousePosition(event.button.x, event.button.y));
            input.MouseButton(ButtonOf(event.button.button), true);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID)
                input.MouseButton(ButtonOf(event.button.button), false);
            break;
        case SDL_KEYDOWN:
        // SDL repeats the key-down event while a key is held, and the repeats are passed on too.
        case SDL_KEYUP: input.Key(KeyOf(event.key.keysym.sym), event.type == SDL_KEYDOWN); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                // The releases of held keys may go to another window from now on, which would
                // leave them pressed here.
                input.LiftAll();
            }
            break;
        default: break;
    }
}

Vec2 Window::MousePosition(int x, int y) const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    // Mouse events come in window units, which can differ from Size() on a dense display. In a
    // window of 800 by 600 with a size of 1600 by 1200, (200, 150) becomes (400, 900). The lower
    // limit of 1 prevents a division by zero.
    return Vec2{x, height - y} * Size() / Vec2{std::max(width, 1), std::max(height, 1)};
}

ScreenPixels Window::ReadPixels() const {
    ScreenPixels screen{static_cast<int>(Size().x), static_cast<int>(Size().y)};
    screen.pixels.resize(static_cast<std::size_t>(screen.width) * screen.height);
    // Reads the framebuffer bound at the moment, so the GL context must be current and the picture
    // not yet swapped away. Four bytes a pixel keep each row on GL's default alignment of 4.
    glReadPixels(0, 0, screen.width, screen.height, GL_RGBA, GL_UNSIGNED_BYTE, screen.pixels.data());
    return screen;
}

bool Window::SavePng(const std::string& path) const {
    const auto width = static_cast<std::size_t>(Size().x), height = static_cast<std::size_t>(Size().y);
    const std::vector<Color32> drawn = ReadPixels().pixels;

    // GL's rows run from the bottom, a picture's from the top.
    std::vector<std::uint32_t> picture(drawn.size());
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        // At 4 by 3 pixels, the first pixel read goes to index 8, the start of the last row.
        // Cairo's format takes red from bits 16 to 23 of a native integer and ignores the top
        // byte, so alpha is dropped.
        picture[(height - 1 - i / width) * width + i % width] =
            drawn[i].r << 16 | drawn[i].g << 8 | drawn[i].b;
    }
    // The surface borrows the memory of `picture`, which must outlive it.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(picture.data()), CAIRO_FORMAT_RGB24, static_cast<int>(width),
        static_cast<int>(height), static_cast<int>(width * sizeof picture[0]));
    // If the surface could not be made, writing reports that error too, so one check covers both.
    const bool written = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return written;
}

}  // namespace engine
