#include <fmt/core.h>

#include <exception>
#include <random>

#include "content/scenes/Scenes.h"
#include "engine/Engine.h"
#include "engine/platform/UserFolders.h"

int main() {
    try {
        engine::Engine app{{.title = "Rimshot",
                            .window = true,
                            .seed = std::random_device{}(),
                            .preferencesFolder = engine::UserDataFolder("rimshot"),
                            .videosFolder = engine::UserVideosFolder()}};
        content::DefineScenes(app.scene);
        app.scene.LoadNow(0);
        while (app.RunWindowFrame()) {
        }
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "Rimshot cannot run: {}\n", error.what());
        return 1;
    }
}
