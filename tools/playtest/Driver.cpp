/*
 * Turns touches, mouse moves and keys into calls on the engine's input, each followed by frames in
 * which the game can react. The array at_ holds where each finger is, with an empty entry for one
 * that is up, and the checks for wrong use rest on it. All frames go through runFrame, which a
 * caller may replace, and RunFrames checks the poses after each one.
 */
#include "Driver.h"

#include <fmt/core.h>

#include "Failure.h"
#include "Place.h"
#include "engine/ui/Ui.h"

namespace playtest {

using namespace engine;

// The seed comes from the engine's settings, so the random choices can be repeated.
Driver::Driver(Engine& running) : app(running), monkey_(running.Settings().seed) {
    runFrame = [this] {
        if (!app.Settings().window) return app.RunFrame();
        // Quit does not derive from std::exception, so the handler in Script::Run lets it pass
        // instead of reporting a failed line.
        if (!app.RunWindowFrame()) throw Quit{};
    };
}

void Driver::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        runFrame();
        // Looked at after every frame, so that the failure comes at the frame that spoiled the
        // pose.
        for (const auto& object : app.scene.Objects()) {
            if (IsFinite(object->LocalPosition()) && IsFinite(object->LocalRotation())) continue;
            throw Failure(fmt::format("the pose of \"{}\" is no longer finite", object->name));
        }
    }
}

void Driver::RequireDown(int finger) const {
    if (IsDown(finger)) return;
    throw Failure(finger == kMouse ? "the mouse has not been pressed"
                                   : fmt::format("finger {} is not down", finger));
}

void Driver::Down(int finger, Vec2 at) {
    if (IsDown(finger)) throw Failure(fmt::format("finger {} is already down", finger));
    at_[finger] = at;
    app.input.FingerDown(finger, at);
    RunFrames();
}

void Driver::Up(int finger, bool cancelled) {
    RequireDown(finger);
    at_[finger].reset();
    // The system's lifting comes after its taking away, as a browser's does.
    if (cancelled) app.input.FingerCancel(finger);
    app.input.FingerUp(finger);
    RunFrames();
}

void Driver::Move(const std::vector<Slide>& slides, int frames) {
    for (const Slide& slide : slides) {
        // A mouse moves without a button, from the middle of the screen the first time.
        if (slide.finger == kMouse && !at_[kMouse]) at_[kMouse] = app.ScreenSize() / 2.0f;
        RequireDown(slide.finger);
    }
    // At least one frame, so a move over no time still arrives.
    for (int left = std::max(frames, 1); left > 0; --left) {
        // All the fingers are moved before the frame runs, so they move together.
        for (const auto& [finger, to] : slides) {
            // Goes a share of the remaining way, which gives even steps and ends at the goal. From
            // 0 to 90 in 3 frames: a third of 90 gives 30, half of the remaining 60 gives 60, and
            // the whole rest gives 90.
            const Vec2 at = *(at_[finger] = Lerp(*at_[finger], to, 1.0f / static_cast<float>(left)));
            finger == kMouse ? app.input.MouseMove(at) : app.input.FingerMove(finger, at);
        }
        RunFrames();
    }
}

void Driver::Tap(Vec2 at) {
    Down(1, at);
    RunFrames(3);
    Up(1);
    RunFrames();
}

void Driver::PressMouse(int button, Vec2 at) {
    at_[kMouse] = at;
    app.input.MouseMove(at);
    app.input.MouseButton(button, true);
    RunFrames();
}

void Driver::ReleaseMouse(int button) {
    app.input.MouseButton(button, false);
    RunFrames();
}

void Driver::Key(char key) {
    // Down and up get a frame each, so the game sees the key held before it is released.
    for (const bool down : {true, false}) {
        app.input.Key(key, down);
        RunFrames();
    }
}

Vec2 Driver::MonkeyTarget() {
    const std::vector<UiButton*> controls = VisibleControls(app.scene);
    // When a control and the chosen landmark can both be seen, about half of the touches go to
    // controls, a quarter to the landmark and a quarter anywhere.
    if (!controls.empty() && monkey_.Float() < 0.5f) {
        return controls[monkey_.Int(0, static_cast<int>(controls.size()))]
            ->Owner()
            .Get<UiRect>()
            ->ScreenCentre();
    }
    // Random touches seldom find what there is to grab, so some are aimed.
    constexpr std::array kAims{"athlete", "ball", "chair", "table"};
    const std::optional<Vec2> aim = SeenAt(app.scene.Landmark(kAims[monkey_.Int(0, kAims.size())]));
    if (aim && monkey_.Float() < 0.5f) return *aim;
    return Vec2{monkey_.Float(), monkey_.Float()} * ScreenSize();
}

void Driver::Monkey(int frames) {
    // Measured on the engine's clock, because Down, Up and Move run frames of their own that must
    // count too.
    const std::int64_t end = app.clock.Frame() + frames;
    const auto someFrames = [&](int most) {
        // Cuts a wait to what is left before the end.
        return monkey_.Int(0, static_cast<int>(std::clamp<std::int64_t>(end - app.clock.Frame(), 0, most)));
    };
    while (app.clock.Frame() < end) {
        // Mostly one finger, as in real play.
        const int finger = monkey_.Float() < 0.7f ? 1 : monkey_.Int(2, kFingers + 1);
        if (!IsDown(finger)) Down(finger, MonkeyTarget());
        if (monkey_.Float() < 0.4f) {
            Move({{finger, Vec2{monkey_.Float(), monkey_.Float()} * ScreenSize()}}, someFrames(30));
        } else {
            RunFrames(someFrames(monkey_.Float() < 0.3f ? 40 : 4));
        }
        for (int other = 1; other <= kFingers; ++other) {
            if (IsDown(other) && monkey_.Float() < 0.75f) Up(other);
        }
        RunFrames(someFrames(monkey_.Float() < 0.15f ? 120 : 10));
    }
    // Each finger lifted here takes one more frame, so the run can go a little past its end.
    for (int finger = 1; finger <= kFingers; ++finger) {
        if (IsDown(finger)) Up(finger);
    }
}

}  // namespace playtest
