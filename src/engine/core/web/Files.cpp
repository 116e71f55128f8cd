#include "engine/core/Files.h"

#include <string>

extern "C" int rimshot_is_arriving(const char* path);

namespace engine {
namespace {

/// Where the page's file system holds the game's files.
constexpr std::string_view kPrefix = "/rimshot/";

}  // namespace

std::string DataFile(std::string_view name) {
    return std::string{kPrefix}.append(name);
}

std::string ModuleFile(std::string_view name) {
    // Nothing is loaded on demand in a page; a name here finds no file.
    return DataFile(name);
}

std::string EffectFile(std::string_view name) {
    // Downloaded before the first frame, they go as Ogg Vorbis: a tenth of the size of WAV.
    return DataFile("sounds/" + std::string{name} + ".ogg");
}

bool IsArriving(const std::string& path) {
    return rimshot_is_arriving(path.c_str()) != 0;
}

}  // namespace engine
