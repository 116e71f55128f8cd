#pragma once

#include <string>

namespace engine {

/// Where an application of that name keeps the user's data.
std::string UserDataFolder(const std::string& application);
/// The desktop's videos folder. It may not exist yet.
std::string UserVideosFolder();
/// Makes `folder` and those above it where they are not there yet. Returns what stands in the way, in the
/// player's words, or nothing.
std::string MakeFolder(const std::string& folder);

}  // namespace engine
