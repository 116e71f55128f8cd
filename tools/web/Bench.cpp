// For the web bench alone: runs the game's frames undrawn, back to back, and times each, so that the page's
// frames can be set beside the desktop's (tools/web/bench.mjs). The page offers it only when it is opened
// with `?bench`.

#include <emscripten.h>

#include "engine/Engine.h"

extern "C" {

/// Runs `count` frames without drawing them and writes the milliseconds of each to `times`.
EMSCRIPTEN_KEEPALIVE void rimshot_bench_frames(int count, double* times) {
    engine::Engine& app = engine::Engine::Current();
    for (int frame = 0; frame < count; ++frame) {
        const double start = emscripten_get_now();
        app.RunFrame(false);
        times[frame] = emscripten_get_now() - start;
    }
}

}  // extern "C"

extern "C" EMSCRIPTEN_KEEPALIVE void rimshot_bench_quality(int level) {
    engine::Engine::Current().SetQuality(engine::FrameQuality{level});
}
