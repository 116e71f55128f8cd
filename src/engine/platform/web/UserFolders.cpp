#include "engine/platform/UserFolders.h"

namespace engine {

// A page has no folders: its preferences live in the browser's IndexedDB and its videos in the page's memory.
// The names only say that those services are wanted; an empty one would turn them off.

std::string UserDataFolder(const std::string& application) {
    return "indexeddb:" + application;
}

std::string UserVideosFolder() {
    return "memory:videos";
}

}  // namespace engine
