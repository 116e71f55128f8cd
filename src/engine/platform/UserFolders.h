#pragma once

#include <string>

namespace engine {

/// Where an application of that name keeps the user's data.
std::string UserDataFolder(const std::string& application);
/// The desktop's videos folder. It may not exist yet.
std::string UserVideosFolder();

}  // namespace engine
