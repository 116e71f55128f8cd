#pragma once

#include <string>
#include <vector>

namespace content {

/// What the trick line calls each trick number and scoring id.
std::vector<std::string> TrickAndTargetNames();
/// What the unlock panel says, by preference slot.
std::vector<std::string> UnlockTexts();
/// What each pop-up index shows.
std::vector<std::string> PopUpTexts();

}  // namespace content
