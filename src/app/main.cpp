#include <fmt/core.h>

#include <exception>
#include <memory>
#include <random>

#include "content/scenes/Scenes.h"
#include "engine/Engine.h"
#include "engine/platform/UserFolders.h"

int main() {
    try {
        // On the heap: in a page, the frames go on after main's stack is gone.
        const auto app = std::make_unique<engine::Engine>(
            engine::EngineSettings{.title = "Rimshot",
                                   .window = true,
                                   .seed = std::random_device{}(),
                                   .preferencesFolder = engine::UserDataFolder("rimshot"),
                                   .videosFolder = engine::UserVideosFolder()});
        content::DefineScenes(app->scene);
        app->scene.LoadNow(0);
        app->RunWindow();
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "Rimshot cannot run: {}\n", error.what());
        return 1;
    }
}
