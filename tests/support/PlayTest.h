#pragma once

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <sstream>

#include "Driver.h"
#include "Home.h"
#include "Script.h"
#include "content/scenes/Scenes.h"
#include "game/frontend/Launch.h"

/// The whole game as a fresh launch finds it, for tests that play touch scripts and then look at more than a
/// script can.
class PlayTest : public testing::Test {
protected:
    PlayTest() {
        game::ForgetEarlierLaunches();
        content::DefineScenes(scene);
    }

    /// Throws when a line does not hold.
    void Play(const std::string& script) {
        std::istringstream text{script};
        playtest::Script{text}.Run(driver);
    }
    /// Calls `look` after each frame of the script.
    void Play(const std::string& script, const std::function<void()>& look) {
        const auto plain = driver.runFrame;
        driver.runFrame = [&] {
            plain();
            look();
        };
        Play(script);
        driver.runFrame = plain;
    }

    playtest::Home home;
    engine::Engine app{home.Settle({})};
    engine::Scene& scene = app.scene;
    playtest::Driver driver{app};
};
