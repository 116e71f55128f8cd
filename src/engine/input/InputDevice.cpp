#include "engine/input/InputDevice.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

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

void InputDevice::FingerCancel(std::int64_t finger) {
    queue_.push_back({Change::Kind::fingerCancel, finger});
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
    LiftEverything(Change::Kind::liftAll);
}

void InputDevice::DropAll() {
    LiftEverything(Change::Kind::dropAll);
}

void InputDevice::LiftEverything(Change::Kind kind) {
    // What came since a lift that no frame has taken yet is undone by this one before anything sees it, so a
    // window that lifts on every call of a stretch that runs no frame queues one change, not one a call.
    const auto lift = std::find_if(queue_.rbegin(), queue_.rend(), [](const Change& change) {
        return change.kind == Change::Kind::liftAll || change.kind == Change::Kind::dropAll;
    });
    if (lift != queue_.rend()) queue_.erase(std::prev(lift.base()), queue_.end());
    queue_.push_back({kind});
}

void InputDevice::BeginFrame() {
    state_.claimed &= state_.held;
    state_.travel = {};
    if (!contacts_.fingers.empty()) state_.pointer = contacts_.MeanFinger();
    const Buttons heldBefore = state_.held;
    const Keys keysBefore = state_.keysHeld;
    Buttons cancelled;

    for (; !queue_.empty(); queue_.pop_front()) {
        const Change& change = queue_.front();
        Contacts after = contacts_;
        after.Apply(change);
        const Buttons changed = contacts_.Held() ^ heldBefore;
        const bool undoes = (changed & (after.Held() ^ contacts_.Held())).any() ||
                            ((contacts_.keys ^ keysBefore) & (after.keys ^ contacts_.keys)).any();
        // A press is seen where it landed and a release where it happened; later travel waits a frame.
        const bool travels = Travels(change);
        if (undoes || (travels && changed.any())) break;
        if (travels && spreadOver_ > 1) {
            TakeShareOfTravel(heldBefore);
            break;
        }

        if (change.kind == Change::Kind::fingerCancel || change.kind == Change::Kind::dropAll)
            cancelled |= contacts_.Held() & ~after.Held();
        const Contacts before = std::exchange(contacts_, std::move(after));
        MovePointer(change, before, (heldBefore & ~contacts_.Held()).any());
        NotePointing(change);
    }

    spreadOver_ = std::max(1, spreadOver_ - 1);
    state_.held = contacts_.Held();
    state_.pressed = state_.held & ~heldBefore;
    state_.cancelled = heldBefore & ~state_.held & cancelled;
    state_.released = heldBefore & ~state_.held & ~cancelled;
    state_.keysHeld = contacts_.keys;
    state_.keysPressed = contacts_.keys & ~keysBefore;
}

void InputDevice::SpreadTravelOver(int frames) {
    spreadOver_ = std::max(1, frames);
}

void InputDevice::TakeShareOfTravel(const Buttons& heldBefore) {
    // Where the moves at the front lead, one move a finger and one of the mouse.
    Contacts there = contacts_;
    std::optional<Vec2> mouseThere;
    for (; !queue_.empty() && Travels(queue_.front()); queue_.pop_front()) {
        there.Apply(queue_.front());
        if (queue_.front().kind == Change::Kind::mouseMove) mouseThere = queue_.front().at;
    }
    std::vector<Change> rest;
    for (const auto& [finger, at] : there.fingers) rest.push_back({Change::Kind::fingerMove, finger, at});
    if (mouseThere) rest.push_back({Change::Kind::mouseMove, 0, *mouseThere});
    queue_.insert(queue_.begin(), rest.begin(), rest.end());

    const float share = 1.0f / static_cast<float>(spreadOver_);
    const bool released = (heldBefore & ~contacts_.Held()).any();
    for (Change step : rest) {
        const Vec2 from = step.kind == Change::Kind::mouseMove ? state_.pointer : contacts_.fingers[step.id];
        step.at = Lerp(from, step.at, share);
        Contacts after = contacts_;
        after.Apply(step);
        const Contacts before = std::exchange(contacts_, std::move(after));
        MovePointer(step, before, released);
        NotePointing(step);
    }
}

void InputDevice::NotePointing(const Change& change) {
    switch (change.kind) {
        case Change::Kind::fingerDown:
        case Change::Kind::fingerMove:
        case Change::Kind::fingerUp:
        case Change::Kind::fingerCancel: state_.pointing = Pointing::touch; break;
        case Change::Kind::mouseMove:
        case Change::Kind::mouseButton: state_.pointing = Pointing::mouse; break;
        case Change::Kind::key:
        case Change::Kind::liftAll:
        case Change::Kind::dropAll: break;
    }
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
        case Change::Kind::fingerUp:
        case Change::Kind::fingerCancel: fingers.erase(change.id); break;
        case Change::Kind::mouseMove: break;
        case Change::Kind::mouseButton: mouse[index] = change.down; break;
        case Change::Kind::key: keys[index] = change.down; break;
        case Change::Kind::liftAll:
        case Change::Kind::dropAll: *this = {}; break;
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
