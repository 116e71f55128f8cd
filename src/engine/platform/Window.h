#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Screen.h"
#include "engine/math/Math.h"
#include "engine/platform/ScreenPixels.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class InputDevice;

/// A window, or an off-screen surface, whose OpenGL ES 3 context is current for as long as it lives.
/// It has depth and stencil buffers.
class Window {
public:
    /// Throws `std::runtime_error` with a line for the player when it cannot be opened.
    Window(const std::string& title, int width, int height, bool onScreen);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// In pixels.
    Vec2 Size() const;
    bool IsMinimised() const;
    /// In pixels: where the platform has a notch or rounded corners to keep clear of. None on the desktop.
    Insets SafeArea() const;
    /// Whether the renderer draws on the processor, as far as its name tells; where it is hidden, as a
    /// browser may hide it, a guess.
    bool IsSoftware() const { return software_; }
    /// False while the browser has taken the drawing context away. Each time it gives it back `Restorations`
    /// counts one more, and everything that the card held must be made again.
    bool HasContext() const { return !contextLost_; }
    int Restorations() const { return restorations_; }

    /// Passes what the player did to `input`. False when the window was closed or a signal asks to quit.
    bool ReadEvents(InputDevice& input);
    void Present();
    // Both take what has been drawn and not yet presented.
    ScreenPixels ReadPixels() const;
    bool SavePng(const std::string& path) const;

private:
    /// An event that a backend queues just ahead of SDL's own lifting of a finger that the system took away
    /// (a call, a gesture of the system's), which SDL cannot tell from a finger that the player lifted. Its
    /// `user.code` is the finger.
    static std::uint32_t CancelledFinger();

    [[noreturn]] void Fail(const std::string& what);
    void Close();
    void Translate(const SDL_Event& event, InputDevice& input) const;
    Vec2 MousePosition(int x, int y) const;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool software_ = false;
    bool contextLost_ = false;
    int restorations_ = 0;
};

}  // namespace engine
