#include "engine/platform/UserFolders.h"

#include <SDL.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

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

std::string MakeFolder(const std::string& folder) {
    std::error_code error;
    if (fs::is_directory(folder, error)) return {};
    // Each step on the way may be what stands there: a file, or a link to nothing.
    fs::path step;
    for (const fs::path& part : fs::path{folder}) {
        step /= part;
        const fs::file_status status = fs::symlink_status(step, error);
        if (fs::is_symlink(status) && !fs::exists(step, error)) {
            return fmt::format("{} is a link to {}, which is not there", step.string(),
                               fs::read_symlink(step, error).string());
        }
        if (fs::exists(status) && !fs::is_directory(step, error)) {
            return fmt::format("{} is a file, not a folder", step.string());
        }
    }
    fs::create_directories(folder, error);
    if (!error) return {};
    switch (error.value()) {
        case EACCES:
        case EPERM:
            return fmt::format("the game may not make folders in {}",
                               fs::path{folder}.parent_path().string());
        case ENOSPC:
        case EDQUOT: return "the disk is full";
        case EROFS: return "the disk is read-only";
    }
    return error.message();
}

}  // namespace engine
