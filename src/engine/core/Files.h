#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The path of a file that ships with the game: `name` in share/rimshot, beside the program's own folder.
std::string DataFile(std::string_view name);
/// The same for code that is loaded on demand, in lib/rimshot.
std::string ModuleFile(std::string_view name);

}  // namespace engine
