#include "engine/Engine.h"

namespace engine {

void Engine::RunWindow() {
    while (RunWindowFrame()) {
    }
}

}  // namespace engine
