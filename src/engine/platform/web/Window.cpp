#include "engine/platform/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <emscripten/em_asm.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

constexpr const char* kCanvas = "#canvas";
/// The game is drawn for a screen this wide. A phone's full pixel ratio beyond it costs frames and shows
/// nothing more.
constexpr double kMostPixelsWide = 2208;

/// Gives the canvas as many pixels as it has room for on the page.
EM_BOOL FitCanvas(int /*eventType*/, const void* /*event*/, void* /*userData*/) {
    double width = 0, height = 0;
    emscripten_get_element_css_size(kCanvas, &width, &height);
    if (width <= 0 || height <= 0) return EM_FALSE;
    const double ratio =
        std::min(emscripten_get_device_pixel_ratio(), kMostPixelsWide / std::max(width, height));
    const int pixelsWide = static_cast<int>(std::lround(width * ratio));
    const int pixelsHigh = static_cast<int>(std::lround(height * ratio));
    int now[2] = {};
    emscripten_get_canvas_element_size(kCanvas, &now[0], &now[1]);
    if (now[0] != pixelsWide || now[1] != pixelsHigh)
        emscripten_set_canvas_element_size(kCanvas, pixelsWide, pixelsHigh);
    return EM_FALSE;
}

/// Whether the renderer draws on the processor, from the name that a context of its own gives. WebKit calls
/// every renderer "Apple GPU": on Apple's own devices that is what it is, elsewhere it tells nothing, and the
/// guess is the one that costs least when it is wrong.
bool NamedSoftware() {
    // clang-format off
    return EM_ASM_INT({
        const gl = document.createElement('canvas').getContext('webgl2');
        if (!gl) return 0;
        const info = gl.getExtension('WEBGL_debug_renderer_info');
        const name = info ? String(gl.getParameter(info.UNMASKED_RENDERER_WEBGL)) : "";
        const lose = gl.getExtension('WEBGL_lose_context');
        if (lose) lose.loseContext();
        const apple = /Mac|iPhone|iPad|iPod/.test(navigator.platform);
        return /llvmpipe|softpipe|SwiftShader/.test(name) || name == "Apple GPU" && !apple ? 1 : 0;
    });
    // clang-format on
}

/// What the game asks of the context beyond WebGL 2 itself.
void EnableExtensions() {
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_get_current_context();
    emscripten_webgl_enable_extension(context, "EXT_texture_filter_anisotropic");
}

}  // namespace

Window::Window(const std::string& title, int width, int height, bool /*onScreen*/) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        Fail(std::string{"the page has no canvas: "} + SDL_GetError());

    // WebGL 2 is OpenGL ES 3.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // Smooth edges from the canvas itself: the browser resolves its samples where that costs least, on the
    // tile of a phone's card, where a multisampled target of the game's own would be written out and read
    // back. A software renderer cannot afford them, and a canvas cannot drop them later.
    software_ = NamedSoftware();
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, software_ ? 0 : 1);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, software_ ? 0 : 4);
    // The page sizes the canvas, not the window: it fills the screen.
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height,
                               SDL_WINDOW_OPENGL);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    if (!context_) Fail(std::string{"this browser has no WebGL 2: "} + SDL_GetError());
    EnableExtensions();

    // A phone takes the context away under memory pressure, or when its GPU process restarts. Refusing the
    // default lets the browser give it back, and the engine then makes again all that the card held.
    emscripten_set_webglcontextlost_callback(kCanvas, this, EM_FALSE, [](int, const void*, void* window) {
        static_cast<Window*>(window)->contextLost_ = true;
        return EM_TRUE;
    });
    emscripten_set_webglcontextrestored_callback(kCanvas, this, EM_FALSE, [](int, const void*, void* window) {
        EnableExtensions();
        static_cast<Window*>(window)->contextLost_ = false;
        ++static_cast<Window*>(window)->restorations_;
        return EM_TRUE;
    });

    // The browser ends a touch that the system takes away (a call, a gesture of its own) with touchcancel,
    // which SDL would pass on as a finger lifted, and refuse although it cannot be refused. The page hears it
    // instead and queues the finger as taken away, where SDL's event would have been. SDL goes on holding the
    // finger down until its number lands again, and then lifts it first: the engine has let it go by then.
    emscripten_set_touchcancel_callback(kCanvas, nullptr, EM_FALSE, nullptr);
    emscripten_set_touchcancel_callback(
        kCanvas, nullptr, EM_FALSE,
        [](int /*eventType*/, const EmscriptenTouchEvent* event, void* /*userData*/) {
            for (int i = 0; i < event->numTouches; ++i) {
                if (!event->touches[i].isChanged) continue;
                SDL_Event cancelled{};
                cancelled.type = CancelledFinger();
                cancelled.user.code = static_cast<Sint32>(event->touches[i].identifier);
                SDL_PushEvent(&cancelled);
            }
            return EM_FALSE;
        });

    FitCanvas(0, nullptr, nullptr);
    emscripten_set_resize_callback(
        EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE,
        [](int type, const EmscriptenUiEvent* event, void* data) { return FitCanvas(type, event, data); });
}

Window::~Window() {
    Close();
}

void Window::Fail(const std::string& what) {
    Close();
    throw std::runtime_error(what);
}

void Window::Close() {
    emscripten_set_touchcancel_callback(kCanvas, nullptr, EM_FALSE, nullptr);
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, nullptr);
    emscripten_set_webglcontextlost_callback(kCanvas, nullptr, EM_FALSE, nullptr);
    emscripten_set_webglcontextrestored_callback(kCanvas, nullptr, EM_FALSE, nullptr);
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2 Window::Size() const {
    int width = 0, height = 0;
    emscripten_get_canvas_element_size(kCanvas, &width, &height);
    return {std::max(width, 1), std::max(height, 1)};
}

bool Window::IsMinimised() const {
    // The game is landscape only: held in portrait, the page shows why it waits.
    EmscriptenVisibilityChangeEvent visibility{};
    emscripten_get_visibility_status(&visibility);
    return visibility.hidden || Size().y >= Size().x;
}

void Window::Present() {
    // The browser shows what was drawn when the animation frame ends.
}

}  // namespace engine
