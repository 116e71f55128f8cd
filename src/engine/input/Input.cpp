#include "engine/input/Input.h"

#include "engine/Engine.h"

namespace engine::input {
namespace {

constexpr float kReferenceWidth = 2208;
constexpr float kAxisPerPixel = 0.1f;

const InputDevice::State& Now() {
    return Engine::Current().input.Now();
}

float KeyAxis(char negative, char positive) {
    return static_cast<float>(KeyHeld(positive)) - static_cast<float>(KeyHeld(negative));
}

}  // namespace

Vec2 Pointer() {
    return Now().pointer;
}

Vec2 MouseAxes() {
    return Now().travel * (kAxisPerPixel * kReferenceWidth / ScreenSize().x);
}

Vec2 KeyAxes() {
    return {KeyAxis('a', 'd'), KeyAxis('s', 'w')};
}

bool Held(int button) {
    return Now().held[button];
}

bool Pressed(int button) {
    return Now().pressed[button] && !Now().claimed[button];
}

bool Released(int button) {
    return Now().released[button];
}

bool Cancelled(int button) {
    return Now().cancelled[button];
}

bool Fire1Held() {
    return Held(0) && !Now().claimed[0];
}

bool Fire1Pressed() {
    return Pressed(0);
}

bool Fire1Released() {
    return Released(0) && !Now().claimed[0];
}

bool KeyHeld(char key) {
    return Now().keysHeld.test(key);
}

bool KeyPressed(char key) {
    return Now().keysPressed.test(key);
}

bool MouseInUse() {
    return Now().pointing == InputDevice::Pointing::mouse;
}

void ClaimPress() {
    Engine::Current().input.ClaimPress();
}

}  // namespace engine::input
