/*
 * Small stateless functions for recording, tutorial progress, pointer speed and curve drawing.
 */
#include "game/player/Helpers.h"

#include "engine/input/Input.h"
#include "engine/render/LineRenderer.h"
#include "game/common/Bezier.h"
#include "game/frontend/TutorialScript.h"
#include "game/replay/Recorder.h"

namespace game {

void EnsureRecording(Recorder& recorder) {
    if (!recorder.StateIs(RecordingState::recording) && recorder.index < recorder.maxSamples)
        recorder.StartRecording();
}

std::optional<int> TutorialStep(const TutorialScript* tutorial) {
    if (!tutorial || !tutorial->runTutorial) return std::nullopt;
    return tutorial->tutorialCount;
}

std::optional<Vec2> PointerSpeed() {
    // A frame without time would divide by zero, so callers must cope with getting nothing.
    if (FrameTime() == 0) return std::nullopt;
    return input::MouseAxes() / FrameTime();
}

void DrawBezier(LineRenderer& line, Vec3 start, Vec3 control, Vec3 end, int count) {
    if (count < 1) return;
    line.SetVertexCount(count);
    // Dividing by one less than the count puts the last vertex on `end`: five vertices sit at 0,
    // 0.25, 0.5, 0.75 and 1. A single vertex divides by 1 and stays at `start`.
    const float last = static_cast<float>(std::max(count - 1, 1));
    for (int i = 0; i < count; ++i) line.SetPosition(i, Bezier(start, control, end, i / last));
}

}  // namespace game
