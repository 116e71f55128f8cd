#pragma once

#include <string>

namespace engine {

/// Hands a web address, or the absolute path of a file or folder, to the system's opener; never to a shell.
/// A failure is an error line. Without a window nothing is opened.
void OpenAddress(const std::string& address);

}  // namespace engine
