#include "engine/services/Opener.h"

#include <SDL.h>

#include "engine/Engine.h"
#include "engine/core/Log.h"

namespace engine {

void OpenAddress(const std::string& address) {
    Log("Opening {}", address);
    if (Engine::Current().Settings().window && SDL_OpenURL(address.c_str()) != 0) {
        LogError("Cannot open {}: {}", address, SDL_GetError());
    }
}

}  // namespace engine
