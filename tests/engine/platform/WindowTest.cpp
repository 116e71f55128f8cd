#include "engine/platform/Window.h"

#include <SDL2/SDL.h>

#include "engine/input/Input.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class WindowTest : public EngineTest {
protected:
    void Send(SDL_Event event) {
        ASSERT_EQ(SDL_PushEvent(&event), 1);
        ASSERT_TRUE(window.ReadEvents(app.input));
        RunFrames();
    }
    /// `x` and `y` are shares of the window from its top left.
    void SendFinger(Uint32 type, SDL_FingerID finger, float x = 0, float y = 0) {
        Send({.tfinger = {.type = type, .touchId = 1, .fingerId = finger, .x = x, .y = y}});
    }

    Window window{"test", 400, 200, false};
};

TEST_F(WindowTest, FingersOnATouchScreenReachTheGame) {
    SendFinger(SDL_FINGERDOWN, 71, 0.25f, 0.25f);
    EXPECT_TRUE(input::Pressed(0));
    EXPECT_EQ(input::Pointer(), Vec2(100, 150));

    SendFinger(SDL_FINGERDOWN, 72, 0.75f, 0.25f);
    EXPECT_TRUE(input::Pressed(1));
    SendFinger(SDL_FINGERMOTION, 72, 0.75f, 0.75f);
    EXPECT_EQ(input::Pointer(), Vec2(200, 100));

    SendFinger(SDL_FINGERUP, 71);
    EXPECT_TRUE(input::Released(1));
    EXPECT_TRUE(input::Held(0));

    // The other finger's lift will go to whichever window has the focus then.
    Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    SendFinger(SDL_FINGERMOTION, 72);
    EXPECT_FALSE(input::Held(0));
}

}  // namespace
}  // namespace engine
