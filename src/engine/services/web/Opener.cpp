#include "engine/services/Opener.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"

extern "C" int rimshot_open_address(const char* address);

namespace engine {

void OpenAddress(const std::string& address) {
    Log("Opening {}", address);
    if (!Engine::Current().Settings().window) return;
    switch (rimshot_open_address(address.c_str())) {
        case 0: LogError("Cannot open {}: the page has no such file", address); break;
        case 2: LogError("Cannot open {}: the browser let no new tab open", address); break;
        case 3: LogError("Cannot open {}: only web addresses (http, https) open", address); break;
        default: break;
    }
}

}  // namespace engine
