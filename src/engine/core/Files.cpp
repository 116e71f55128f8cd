#include "engine/core/Files.h"

#include <filesystem>

namespace engine {

std::string DataFile(std::string_view name) {
    static const std::filesystem::path prefix =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    return prefix / "share" / "rimshot" / name;
}

}  // namespace engine
