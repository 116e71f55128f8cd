#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <array>

#include "engine/platform/Window.h"

namespace engine {
namespace {

// The page's safe area is known only to its style sheets: a hidden element padded by the insets gives them in
// CSS pixels, left, top, right and bottom. It is made on first use.
EM_JS(void, ReadSafeAreaInsets, (float* insets), {
    if (!Module.safeAreaStyle) {
        const probe = document.createElement('div');
        probe.style.cssText = 'position: fixed; left: 0; top: 0; width: 0; height: 0; visibility: hidden; ' +
                              'pointer-events: none; padding: env(safe-area-inset-top, 0px) ' +
                              'env(safe-area-inset-right, 0px) env(safe-area-inset-bottom, 0px) ' +
                              'env(safe-area-inset-left, 0px)';
        document.body.appendChild(probe);
        Module.safeAreaStyle = getComputedStyle(probe);
    }
    const style = Module.safeAreaStyle;
    const sides = [ style.paddingLeft, style.paddingTop, style.paddingRight, style.paddingBottom ];
    for (let i = 0; i < 4; ++i) HEAPF32[(insets >> 2) + i] = parseFloat(sides[i]) || 0;
});

}  // namespace

Insets Window::SafeArea() const {
    std::array<float, 4> css{};
    ReadSafeAreaInsets(css.data());
    double width = 0, height = 0;
    emscripten_get_element_css_size("#canvas", &width, &height);
    // The canvas fills the page, so its pixels to a CSS pixel are the insets' too.
    const float ratio = width > 0 ? Size().x / static_cast<float>(width) : 1;
    return {css[0] * ratio, css[1] * ratio, css[2] * ratio, css[3] * ratio};
}

}  // namespace engine
