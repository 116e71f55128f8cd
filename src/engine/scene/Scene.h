#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Object.h"

namespace engine {

class Scheduler;

/// State that one part of the engine keeps for a scene, such as its physics world. See `Scene::System`.
class SceneSystem {
public:
    virtual ~SceneSystem() = default;
};

/// A scene could not be loaded: it does not exist, a required reference is unset, an index is outside its
/// table, or a kept object carries what the load frees (`Component::LoadsPart`).
class SceneError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Creates and wires the objects of one scene.
using SceneBuilder = std::function<void(Scene&)>;
/// Creates and wires one more copy of something, and returns its root.
using Template = std::function<Object&(Scene&)>;

/// The objects that exist now. There is one `Scene`; a load replaces what is in it.
class Scene {
public:
    /// Raised with the build index after a load's creation and enable steps, before its first-frame steps.
    static inline Event<int> Loaded;

    Scene();
    ~Scene();

    void Define(int buildIndex, SceneBuilder builder);
    /// Loads at the end of the frame.
    void Load(int buildIndex) { requested_ = buildIndex; }
    void Reload() { Load(buildIndex_); }
    /// Not from inside a component's step. Throws `SceneError`.
    void LoadNow(int buildIndex);
    /// -1 before the first load.
    int BuildIndex() const { return buildIndex_; }
    int LoadCount() const { return loadCount_; }

    /// A new root object.
    Object& Create(std::string name, Vec3 position = {}, Quat rotation = {});
    /// Makes a copy during play. Like a scene, it is wired whole and placed before any of its steps run.
    Object& Copy(const Template& source, Vec3 position, Quat rotation = {});

    /// The first component of that type on an active object.
    template <class T>
    T* Find() const {
        for (const auto& component : components_) {
            if (component->IsDestroyed() || !component->Owner().IsActive()) continue;
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    /// In the order they were made, destroyed ones included.
    const std::vector<std::unique_ptr<Object>>& Objects() const { return objects_; }

    /// This load's one `T`, made on first use and freed after the load's objects.
    template <class T>
    T& System() {
        static const std::size_t slot = NewSystemSlot();
        if (slot >= systems_.size() || !systems_[slot]) Install(slot, std::make_unique<T>());
        return static_cast<T&>(*systems_[slot]);
    }

    /// Labels an object for tools that play the game.
    void SetLandmark(const std::string& label, Object& object);
    /// For a label that moves from object to object; `find` may return null.
    void SetLandmark(const std::string& label, std::function<Object*()> find);
    /// Null when this scene has no such label.
    Object* Landmark(std::string_view label) const;

    // The engine runs a frame with these.
    void RunFirstFrames();
    /// Calls `step` on each live component that has had its first frame, in the order they were added.
    void Run(void (Component::*step)());
    void ResumeRoutines();
    /// End-of-frame routines, destruction, a requested load.
    void EndFrame();
    /// Unloads everything, kept objects too.
    void Close();

private:
    friend class Component;
    friend class Object;

    static std::size_t NewSystemSlot();
    void Install(std::size_t slot, std::unique_ptr<SceneSystem> system);
    /// Runs `build` with all steps held back, checks the wiring of what it added, then wakes that.
    void Assemble(const std::function<void()>& build);
    void Unload(bool spareKept);

    std::map<int, SceneBuilder> builders_;
    std::vector<std::unique_ptr<SceneSystem>> systems_;
    std::vector<std::unique_ptr<Object>> objects_;
    std::vector<std::unique_ptr<Component>> components_;
    std::unique_ptr<Scheduler> scheduler_;
    std::vector<Object*> doomedObjects_;
    std::vector<Component*> doomedComponents_;
    std::map<std::string, std::function<Object*()>, std::less<>> landmarks_;
    std::optional<int> requested_;
    int buildIndex_ = -1;
    int loadCount_ = 0;
    std::uint32_t nextId_ = 1;
    bool assembling_ = false;
};

/// The running engine's scene.
Scene& ActiveScene();

/// Hands memory that earlier scenes have freed back to the system. Cheap. Defined by the platform.
void ReleaseUnusedMemory();

}  // namespace engine
