#include "engine/platform/UserFolders.h"

#include <SDL.h>

#include <cstdlib>
#include <fstream>
#include <string_view>

namespace engine {
namespace {

std::string Variable(const char* name, const std::string& fallback) {
    const char* value = std::getenv(name);
    return value && *value ? value : fallback;
}

std::string Home() {
    return Variable("HOME", ".");
}

}  // namespace

std::string UserDataFolder(const std::string& application) {
    char* made = SDL_GetPrefPath("", application.c_str());
    // Where it cannot be made, saving there will fail and say so.
    std::string folder =
        made ? made : Variable("XDG_DATA_HOME", Home() + "/.local/share") + "/" + application;
    SDL_free(made);
    return folder;
}

std::string UserVideosFolder() {
    // The desktop keeps it as a line XDG_VIDEOS_DIR="$HOME/Videos".
    constexpr std::string_view kStart = "XDG_VIDEOS_DIR=\"", kHome = "$HOME";
    std::ifstream settings{Variable("XDG_CONFIG_HOME", Home() + "/.config") + "/user-dirs.dirs"};
    for (std::string line; std::getline(settings, line);) {
        if (!line.starts_with(kStart) || !line.ends_with('"')) continue;
        const std::string folder = line.substr(kStart.size(), line.size() - kStart.size() - 1);
        return folder.starts_with(kHome) ? Home() + folder.substr(kHome.size()) : folder;
    }
    return Home() + "/Videos";
}

}  // namespace engine
