/*
 * Finds the game's files from the running program's own path on Linux: for /usr/bin/game, data
 * lies in /usr/share/rimshot.
 */
#include "engine/core/Files.h"

#include <filesystem>

namespace engine {
namespace {

const std::filesystem::path& Prefix() {
    // Looked up once, on first use.
    static const auto prefix = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    return prefix;
}

}  // namespace

std::string DataFile(std::string_view name) {
    return Prefix() / "share" / "rimshot" / name;
}

std::string ModuleFile(std::string_view name) {
    return Prefix() / "lib" / "rimshot" / name;
}

}  // namespace engine
