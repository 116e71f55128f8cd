#include "engine/platform/Window.h"

namespace engine {

// A desktop window has nothing over its corners.
Insets Window::SafeArea() const {
    return {};
}

}  // namespace engine
