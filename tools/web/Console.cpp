// What the page's `window.rimshot` reads of the running game: the values and landmarks of the touch scripts.

#include <emscripten.h>

#include <exception>
#include <string>

#include "Place.h"
#include "Values.h"
#include "engine/core/Screen.h"
#include "engine/scene/Scene.h"

namespace {

std::string answer;

}  // namespace

extern "C" {

/// The value's text after '=', or a reason after '!'.
EMSCRIPTEN_KEEPALIVE const char* rimshot_value(const char* name) {
    try {
        answer = "=" + playtest::FindValue(name).read();
    } catch (const std::exception& error) {
        answer = std::string{"!"} + error.what();
    }
    return answer.c_str();
}

/// Writes where a finger would touch the landmark, in pixels from the bottom left. False when it is hidden,
/// covered by another control, off the screen or not in this scene.
EMSCRIPTEN_KEEPALIVE bool rimshot_place(const char* landmark, float* x, float* y) {
    try {
        const auto seen = playtest::TouchedAt(engine::ActiveScene().Landmark(landmark));
        const engine::Vec2 size = engine::ScreenSize();
        if (!seen || seen->x < 0 || seen->y < 0 || seen->x > size.x || seen->y > size.y) return false;
        *x = seen->x;
        *y = seen->y;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

/// Writes the left, bottom, right and top edges of the landmark's rectangle on the screen, in pixels from the
/// bottom left. False when it is hidden, not part of the UI or not in this scene.
EMSCRIPTEN_KEEPALIVE bool rimshot_bounds(const char* landmark, float* edges) {
    try {
        const auto seen = playtest::SeenBounds(engine::ActiveScene().Landmark(landmark));
        if (!seen) return false;
        const engine::Vec2 high = seen->At({1, 1});
        edges[0] = seen->x;
        edges[1] = seen->y;
        edges[2] = high.x;
        edges[3] = high.y;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // extern "C"
