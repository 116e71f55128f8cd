#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The path of a file that ships with the game: `name` in share/rimshot, beside the program's own folder.
std::string DataFile(std::string_view name);
/// The same for code that is loaded on demand, in lib/rimshot.
std::string ModuleFile(std::string_view name);
/// A baked sound effect in share/rimshot/sounds, `name` without an extension: each platform ships the format
/// that suits it (see docs/sound.md).
std::string EffectFile(std::string_view name);
/// True while a file of the game's is still on its way, as a page's songs are while the game plays: until it
/// is there, it is silence and no error.
bool IsArriving(const std::string& path);

}  // namespace engine
