#include "engine/core/Files.h"

#include <filesystem>

namespace engine {
namespace {

const std::filesystem::path& Prefix() {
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

std::string EffectFile(std::string_view name) {
    // Read as they play, straight from the disk, they cost nothing to decode.
    return DataFile("sounds/" + std::string{name} + ".wav");
}

bool IsArriving(const std::string&) {
    return false;  // Everything is installed with the program.
}

}  // namespace engine
