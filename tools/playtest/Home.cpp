/*
 * Gives a run its own folder for preferences and videos, and deletes the folder at the end only if
 * it was made here.
 */
#include "Home.h"

#include <cstdlib>
#include <filesystem>

#include "Failure.h"

namespace playtest {

Home::Home(std::string folder) : folder_(std::move(folder)), temporary_(folder_.empty()) {
    if (!temporary_) return;
    folder_ = std::filesystem::temp_directory_path() / "rimshot-XXXXXX";
    // Replaces the X's in the string itself, so folder_ then holds the real path.
    if (!mkdtemp(folder_.data())) throw Failure("a temporary home cannot be made");
}

Home::~Home() {
    // Takes the error so that the destructor does not throw.
    std::error_code ignored;
    if (temporary_) std::filesystem::remove_all(folder_, ignored);
}

engine::EngineSettings Home::Settle(engine::EngineSettings settings) const {
    settings.preferencesFolder = std::filesystem::absolute(folder_);
    settings.videosFolder = settings.preferencesFolder + "/videos";
    return settings;
}

}  // namespace playtest
