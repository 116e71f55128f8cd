#include "engine/input/InputDevice.h"

#include <utility>

namespace engine {

void InputDevice::FingerDown(std::int64_t finger, Vec2 at) {
    queue_.push_back({Change::Kind::fingerDown, finger, at});
}

void InputDevice::FingerMove(std::int64_t finger, Vec2 to) {
    queue_.push_back({Change::Kind::fingerMove, finger, to});
}

void InputDevice::FingerUp(std::int64_t finger) {
    queue_.push_back({Change::Kind::fingerUp, finger});
}

void InputDevice::MouseMove(Vec2 to) {
    queue_.push_back({Change::Kind::mouseMove, 0, to});
}

void InputDevice::MouseButton(int button, bool down) {
    if (button >= 0 && button < kButtons) queue_.push_back({Change::Kind::mouseButton, button, {}, down});
}

void InputDevice::Key(char key, bool down) {
    if (key > 0) queue_.push_back({Change::Kind::key, key, {}, down});
}

void InputDevice::LiftAll() {
    queue_.push_back({Change::Kind::liftAll});
}

void InputDevice::BeginFrame() {
    state_.claimed &= state_.held;
    state_.travel = {};
    if (!contacts_.fingers.empty()) state_.pointer = contacts_.MeanFinger();
    const Buttons heldBefore = state_.held;
    const Keys keysBefore = state_.keysHeld;

    for (; !queue_.empty(); queue_.pop_front()) {
        const Change& change = queue_.front();
        Contacts after = contacts_;
        after.Apply(change);
        const Buttons changed = contacts_.Held() ^ heldBefore;
        const bool undoes = (changed & (after.Held() ^ contacts_.Held())).any() ||
                            ((contacts_.keys ^ keysBefore) & (after.keys ^ contacts_.keys)).any();
        // A press is seen where it landed and a release where it happened; later travel waits a frame.
        const bool travels =
            change.kind == Change::Kind::fingerMove || change.kind == Change::Kind::mouseMove;
        if (undoes || (travels && changed.any())) break;

        const Contacts before = std::exchange(contacts_, std::move(after));
        MovePointer(change, before, (heldBefore & ~contacts_.Held()).any());
    }

    state_.held = contacts_.Held();
    state_.pressed = state_.held & ~heldBefore;
    state_.released = heldBefore & ~state_.held;
    state_.keysHeld = contacts_.keys;
    state_.keysPressed = contacts_.keys & ~keysBefore;
}

void InputDevice::MovePointer(const Change& change, const Contacts& before, bool released) {
    if (change.kind == Change::Kind::mouseMove && contacts_.fingers.empty()) {
        if (contacts_.mouse.any()) state_.travel += change.at - state_.pointer;
        state_.pointer = change.at;
    }
    if (contacts_.fingers.empty() || released) return;
    if (change.kind == Change::Kind::fingerMove)
        state_.travel += contacts_.MeanFinger() - before.MeanFinger();
    state_.pointer = contacts_.MeanFinger();
}

void InputDevice::ClaimPress() {
    state_.claimed |= state_.pressed;
}

void InputDevice::Contacts::Apply(const Change& change) {
    const auto index = static_cast<std::size_t>(change.id);
    switch (change.kind) {
        case Change::Kind::fingerDown: fingers[change.id] = change.at; break;
        case Change::Kind::fingerMove:
            if (fingers.contains(change.id)) fingers[change.id] = change.at;
            break;
        case Change::Kind::fingerUp: fingers.erase(change.id); break;
        case Change::Kind::mouseMove: break;
        case Change::Kind::mouseButton: mouse[index] = change.down; break;
        case Change::Kind::key: keys[index] = change.down; break;
        case Change::Kind::liftAll: *this = {}; break;
    }
}

InputDevice::Buttons InputDevice::Contacts::Held() const {
    Buttons held = mouse;
    for (std::size_t button = 0; button < std::min(fingers.size(), held.size()); ++button) held.set(button);
    return held;
}

Vec2 InputDevice::Contacts::MeanFinger() const {
    Vec2 sum;
    for (const auto& [id, at] : fingers) sum += at;
    return sum / static_cast<float>(fingers.size());
}

}  // namespace engine
