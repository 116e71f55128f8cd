#pragma once

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

/// A headless engine with an empty, running scene 0. Objects made with `scene.Create` come alive at once;
/// `Load` builds a scene the way the game does, wired whole before any step runs.
class EngineTest : public testing::Test {
protected:
    EngineTest() {
        Load([](engine::Scene&) {});
    }

    void Load(engine::SceneBuilder builder, int buildIndex = 0) {
        scene.Define(buildIndex, std::move(builder));
        scene.LoadNow(buildIndex);
    }
    void RunFrames(int count = 1) {
        for (int i = 0; i < count; ++i) app.RunFrame();
    }
    /// Real seconds of 60 frames.
    void RunSeconds(float seconds) { RunFrames(static_cast<int>(std::lround(seconds * 60))); }
    /// Error lines written since the test began; `engine::ErrorCount` is the process's.
    int Errors() const { return engine::ErrorCount() - errorsBefore_; }

    engine::Engine app{{}};
    engine::Scene& scene = app.scene;

private:
    const int errorsBefore_ = engine::ErrorCount();
};
