#include <fmt/core.h>

#include <charconv>
#include <cstdint>
#include <exception>
#include <memory>
#include <random>
#include <string_view>

#include "content/scenes/Scenes.h"
#include "engine/Engine.h"
#include "engine/platform/UserFolders.h"

namespace {

/// `--seed N` (in the page, `?seed=N`) makes the game's chances the same at every launch, so that pictures
/// of the two builds can be set side by side; otherwise every launch differs.
std::uint64_t SeedFrom(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string_view{argv[i]} != "--seed") continue;
        const std::string_view value = argv[i + 1];
        const char* end = value.data() + value.size();
        std::uint64_t seed = 0;
        if (std::from_chars(value.data(), end, seed).ptr == end) return seed;
        fmt::print(stderr, "The seed \"{}\" is not a whole number, so this launch has its own\n", value);
    }
    return std::random_device{}();
}

}  // namespace

int main(int argc, char** argv) {
    // None of main's own: in a page, main's stack is unwound as soon as the frames begin, and the frames go
    // on with the engine, so nothing may destroy it on the way out.
    static std::unique_ptr<engine::Engine> app;
    try {
        app = std::make_unique<engine::Engine>(
            engine::EngineSettings{.title = "Rimshot",
                                   .window = true,
                                   .seed = SeedFrom(argc, argv),
                                   .preferencesFolder = engine::UserDataFolder("rimshot"),
                                   .videosFolder = engine::UserVideosFolder()});
        content::DefineScenes(app->scene);
        app->scene.LoadNow(0);
        app->RunWindow();
        app.reset();
        return 0;
    } catch (const std::exception& error) {
        app.reset();
        fmt::print(stderr, "Rimshot cannot run: {}\n", error.what());
        return 1;
    }
}
