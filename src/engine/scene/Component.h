#pragma once

#include <functional>
#include <iterator>
#include <string>
#include <string_view>

#include "engine/Fwd.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace engine {

/// Behaviour attached to an object, which owns it. Make one with `Object::Add`; its constructor cannot reach
/// the object yet.
class Component : public Destroyable {
public:
    virtual ~Component() = default;

    Object& Owner() const { return *owner_; }

    bool IsEnabled() const { return enabled_; }
    /// Runs the enable or disable step at once if the object is active.
    void SetEnabled(bool enabled);
    /// Between the enable step and the disable step: enabled, on an active object of a loaded scene.
    bool IsLive() const { return live_; }
    /// Removes the component at the end of the frame.
    void Destroy();

    /// Runs `routine` up to its first wait. It dies when the object is deactivated or destroyed, but not
    /// when only this component is disabled; on an inactive object it never starts.
    void StartRoutine(Routine routine);
    /// The same, under a name that `StopRoutines` can use.
    void StartRoutine(std::string_view name, Routine routine);
    /// Calls `call` after `delay` and then every `period` (above 0) of game time, as often in one frame as
    /// it falls due, until `StopRoutines` stops it.
    void Repeat(std::string_view name, float delay, float period, std::function<void()> call);
    /// Stops this component's routines and repeating calls of that name.
    void StopRoutines(std::string_view name);

    // The life cycle. A scene is wired whole before any of this runs.
    virtual void OnCreate() {}  ///< Once, when the object is first active, even if the component is disabled.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}  ///< Only if `OnCreate` has run.

    // The steps of a frame, in order; for live components only.
    virtual void OnFirstFrame() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnAnimate() {}  ///< For the engine's animation players.
    virtual void OnIkPass() {}   ///< Sent by an animator to the components of its object.
    virtual void OnAfterFrame() {}
    virtual void OnSolve() {}  ///< For the engine's IK solvers.

    // Notifications. They reach disabled components too, as long as the object is active.
    virtual void OnCollisionEnter(Collider& /*other*/) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTouched() {}     ///< A press began on the object's collider or UI control.
    virtual void OnTouchEnded() {}  ///< That press ended, wherever the pointer is by then.
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}

    /// The first required reference that is unset, or nothing. Written by `REQUIRED_REFERENCES`.
    virtual std::string_view MissingReference() const { return {}; }
    /// What is wrong with the first field that indexes a table it is outside of, or with the first table that
    /// is too short, or nothing. Written by `CHECKED_INDICES`; asked only once the references are set.
    virtual std::string BadIndex() const { return {}; }
    /// What of its load's the component lives in, which the next load frees (a collider's physics world), or
    /// nothing. An object that loads keep cannot carry such a component: the next load stops, naming it.
    virtual std::string_view LoadsPart() const { return {}; }

protected:
    /// The name, out of the comma-separated `names`, of the first flag in `set` that is false.
    static std::string_view FirstUnset(std::string_view names, std::initializer_list<bool> set);
    template <class... References>
    static std::string_view FirstNull(std::string_view names, const References&... references) {
        return FirstUnset(names, {static_cast<bool>(references)...});
    }
    /// One entry of `CHECKED_INDICES`: a field that must be below a table's length, or a table that must
    /// hold at least so many entries.
    struct IndexCheck {
        std::string_view name;
        long long value;  ///< The index, or the table's length.
        long long limit;  ///< The table's length, or the least length.
        bool isTable = false;
    };
    static std::string FirstBadIndex(std::initializer_list<IndexCheck> checks);
    static IndexCheck IndexInto(std::string_view field, long long index, long long length) {
        return {field, index, length};
    }
    static IndexCheck AtLeast(std::string_view table, long long length, long long count) {
        return {table, length, count, true};
    }

private:
    friend class Object;
    friend class Scene;

    /// Runs whichever of the creation, enable and disable steps is due.
    void Refresh();
    void DestroyNow();

    Object* owner_ = nullptr;
    bool enabled_ = true;
    bool live_ = false;
    bool created_ = false;
    bool hadFirstFrame_ = false;
};

}  // namespace engine

/// Lists, in a component's class, the references that must be set. One left null stops the scene's load,
/// unless the component starts disabled.
#define REQUIRED_REFERENCES(...)                         \
    std::string_view MissingReference() const override { \
        return FirstNull(#__VA_ARGS__, __VA_ARGS__);     \
    }

/// Lists, in a component's class, the indices that the scene sets and the tables that the rules index, as
/// `INDEX_INTO(field, length)` and `AT_LEAST(table, count)`. One that does not hold stops the scene's load,
/// in the same way as an unset required reference.
#define CHECKED_INDICES(...)                 \
    std::string BadIndex() const override {  \
        return FirstBadIndex({__VA_ARGS__}); \
    }
#define INDEX_INTO(field, length) IndexInto(#field, field, length)
#define AT_LEAST(table, count) AtLeast(#table, std::size(table), count)
