#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>

#include "engine/math/Math.h"

namespace engine {

/// Turns the events of fingers, mouse and keys into one state per frame; `engine::input` reads it.
/// Events queue up until a frame begins. Positions are in pixels from the bottom left.
class InputDevice {
public:
    static constexpr int kButtons = 3;
    using Buttons = std::bitset<kButtons>;
    using Keys = std::bitset<128>;
    /// What the pointer's events come from.
    enum class Pointing { touch, mouse };

    struct State {
        Vec2 pointer;
        Vec2 travel;  ///< Pixels this frame.
        Buttons held, pressed, released;
        Buttons claimed;  ///< The press, now or just released, began on a UI control.
        /// Let go this frame by a finger that the system took away (a call, a gesture of its own): these are
        /// not in `released`, and nothing that the press began is to act on it.
        Buttons cancelled;
        Keys keysHeld, keysPressed;
        /// The kind of the last pointer event taken; touch until a mouse is used.
        Pointing pointing = Pointing::touch;
    };

    void FingerDown(std::int64_t finger, Vec2 at);
    void FingerMove(std::int64_t finger, Vec2 to);
    void FingerUp(std::int64_t finger);
    /// The system took the finger away: it is gone as if lifted, but nothing takes that as the player's
    /// release. A later `FingerUp` of it does nothing.
    void FingerCancel(std::int64_t finger);
    void MouseMove(Vec2 to);
    void MouseButton(int button, bool down);
    void Key(char key, bool down);
    /// Lifts every finger, button and key, as when the window loses focus.
    void LiftAll();
    /// Takes every finger, button and key away, as `FingerCancel` takes a finger: for a stretch that runs no
    /// frame (a page held in portrait, or hidden), after which nothing acts on what was held through it.
    void DropAll();

    /// Takes the queued events up to the first that would undo a press or release of this frame, so that a
    /// tap shorter than a frame is still seen.
    void BeginFrame();
    /// The travel queued now is shared out evenly between the next `frames` frames, where those are run one
    /// after the other for a stretch of time whose events came all at once.
    void SpreadTravelOver(int frames);
    void ClaimPress();
    const State& Now() const { return state_; }
    /// Events that wait for a frame.
    std::size_t Queued() const { return queue_.size(); }

private:
    struct Change {
        enum class Kind {
            fingerDown,
            fingerMove,
            fingerUp,
            fingerCancel,
            mouseMove,
            mouseButton,
            key,
            liftAll,
            dropAll
        };

        Kind kind;
        std::int64_t id = 0;
        Vec2 at;
        bool down = false;
    };
    /// What is physically down.
    struct Contacts {
        std::map<std::int64_t, Vec2> fingers;
        Buttons mouse;
        Keys keys;

        void Apply(const Change& change);
        Buttons Held() const;
        Vec2 MeanFinger() const;
    };

    /// Queues `kind`, a lift or a drop of everything, in place of an earlier one that no frame has taken yet.
    void LiftEverything(Change::Kind kind);
    void MovePointer(const Change& change, const Contacts& before, bool released);
    void NotePointing(const Change& change);
    static bool Travels(const Change& change) {
        return change.kind == Change::Kind::fingerMove || change.kind == Change::Kind::mouseMove;
    }
    /// Takes this frame's share of the moves at the front of the queue, and leaves the rest of the way there.
    void TakeShareOfTravel(const Buttons& heldBefore);

    std::deque<Change> queue_;
    Contacts contacts_;
    State state_;
    /// Frames left to share the queued travel between, this one included.
    int spreadOver_ = 1;
};

}  // namespace engine
