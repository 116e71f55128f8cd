#pragma once

#include <memory>

namespace engine {

/// Base of what a `Ref` can point to.
class Destroyable {
public:
    Destroyable(const Destroyable&) = delete;
    Destroyable& operator=(const Destroyable&) = delete;

    bool IsDestroyed() const { return !*alive_; }

protected:
    Destroyable() = default;
    ~Destroyable() { MarkDestroyed(); }
    void MarkDestroyed() { *alive_ = false; }

private:
    template <class T>
    friend class Ref;

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

/// A pointer to an object or a component that turns null once its target is destroyed or unloaded.
/// Plain pointers do for wiring within a scene, since nothing is freed before the scene is unloaded; use a
/// `Ref` for what may be destroyed during play and for anything kept across loads.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* target) : target_(target) {
        if (target) alive_ = static_cast<const Destroyable*>(target)->alive_;
    }

    T* Get() const { return alive_ && *alive_ ? target_ : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return Get(); }

private:
    T* target_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

}  // namespace engine
