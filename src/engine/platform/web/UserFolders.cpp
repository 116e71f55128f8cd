#include "engine/platform/UserFolders.h"

#include <filesystem>
#include <system_error>

namespace engine {

// A page has no folders: its preferences live in the browser's IndexedDB and its videos in the page's memory.
// The names only say that those services are wanted; an empty one would turn them off.

std::string UserDataFolder(const std::string& application) {
    return "indexeddb:" + application;
}

std::string UserVideosFolder() {
    return "memory:videos";
}

// The page's files live in memory, where nothing stands in the way but a file of the same name.
std::string MakeFolder(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return error ? error.message() : "";
}

}  // namespace engine
