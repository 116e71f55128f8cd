#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "engine/Engine.h"
#include "engine/math/Random.h"

namespace playtest {

/// The window was closed while a script ran.
struct Quit {};

/// Plays the game through the same input as a player's fingers and mouse. Positions are in pixels.
class Driver {
public:
    static constexpr int kFingers = 3;
    /// Fingers count from 1; this one is the mouse.
    static constexpr int kMouse = 0;

    struct Slide {
        int finger;
        engine::Vec2 to;
    };

    explicit Driver(engine::Engine& running);

    /// Throws `Failure` when a pose stops being finite.
    void RunFrames(int count = 1);

    bool IsDown(int finger) const { return at_[finger].has_value(); }
    void Down(int finger, engine::Vec2 at);
    /// `cancelled`: the system took the finger away, as a call or a gesture of its own does.
    void Up(int finger, bool cancelled = false);
    void Move(const std::vector<Slide>& slides, int frames);
    void Tap(engine::Vec2 at);
    void PressMouse(int button, engine::Vec2 at);
    void ReleaseMouse(int button);
    void Key(char key);
    /// Random taps, holds and swipes; every finger is up at the end.
    void Monkey(int frames);

    engine::Engine& app;
    /// Runs one frame; replace it to draw or to time them.
    std::function<void()> runFrame;

private:
    void RequireDown(int finger) const;
    engine::Vec2 MonkeyTarget();

    std::array<std::optional<engine::Vec2>, kFingers + 1> at_;
    engine::Random monkey_;
};

}  // namespace playtest
