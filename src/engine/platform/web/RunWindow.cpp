#include <emscripten.h>
#include <fmt/core.h>

#include <chrono>
#include <exception>
#include <utility>

#include "engine/Engine.h"
#include "engine/platform/Window.h"

namespace engine {

void Engine::RunWindow() {
    // Called on each of the browser's animation frames, which come at the display's rate.
    const auto animationFrame = [](void* data) {
        Engine& engine = *static_cast<Engine*>(data);
        try {
            if (!engine.window_->ReadEvents(engine.input)) return emscripten_cancel_main_loop();
            engine.screenSize_ = engine.window_->Size();
            // No frame runs: the sound and a video wait with the game.
            static bool away = false;
            if (const bool minimised = engine.window_->IsMinimised();
                std::exchange(away, minimised) != minimised) {
                // The video stops before the sound does, and goes on after it, so that it holds no silence.
                if (minimised) engine.capture.Hold(true);
                engine.mixer.HoldSpeakers(minimised);
                if (!minimised) engine.capture.Hold(false);
            }
            if (away) {
                // Nothing is held when the game goes on, and nothing acts on what was: a finger held through
                // a turn to portrait and back is dropped, as a touch that the system cancels.
                engine.input.DropAll();
                engine.PauseFrames();
                return;
            }
            const int due = engine.pacer_.FramesDue(std::chrono::steady_clock::now());
            // The browser hands over a finger's moves once an animation frame, not once a game frame.
            engine.input.SpreadTravelOver(due);
            for (int frame = 1; frame <= due; ++frame) engine.RunFrame(frame == due);
            // The time between drawn animation frames holds what the browser and the card spent on them too.
            if (due > 0) engine.TimeDrawnFrame();
            static bool shown = false;
            if (due > 0 && !std::exchange(shown, true)) {
                EM_ASM(if (Module['onFirstFrame']) Module['onFirstFrame'](););
            }
        } catch (const std::exception& error) {
            fmt::print(stderr, "Rimshot cannot run: {}\n", error.what());
            emscripten_cancel_main_loop();
        }
    };
    emscripten_set_main_loop_arg(animationFrame, this, 0, EM_TRUE);
}

}  // namespace engine
