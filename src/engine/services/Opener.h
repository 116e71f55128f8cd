#pragma once

#include <string>

namespace engine {

/// Hands a web address, or the absolute path of a file or folder, to the system's opener; never to a shell.
/// In a page it opens in a new tab, a file of the game's from a copy in memory. A failure is an error line.
/// Without a window nothing is opened.
void OpenAddress(const std::string& address);

}  // namespace engine
