#include "engine/scene/Scene.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <cstdlib>

#include "engine/scene/Scheduler.h"

namespace engine {
namespace {

std::string ClassName(const Component& component) {
    const char* mangled = typeid(component).name();
    const std::unique_ptr<char, decltype(&std::free)> name{
        abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr), &std::free};
    return name ? name.get() : mangled;
}

/// A kept component that lives in what the load frees would go on pointing into it.
void CheckKept(const Component& component, bool kept) {
    const std::string_view part = component.LoadsPart();
    if (!kept || part.empty() || component.IsDestroyed()) return;
    throw SceneError(fmt::format("{} on \"{}\" cannot be kept across loads: it lives in its load's {}",
                                 ClassName(component), component.Owner().name, part));
}

void CheckWiring(const Component& component) {
    if (!component.IsEnabled()) return;
    const std::string_view missing = component.MissingReference();
    if (!missing.empty()) {
        throw SceneError(fmt::format("{} on \"{}\" needs its {} set", ClassName(component),
                                     component.Owner().name, missing));
    }
    const std::string bad = component.BadIndex();
    if (!bad.empty())
        throw SceneError(
            fmt::format("{} on \"{}\" has its {}", ClassName(component), component.Owner().name, bad));
}

}  // namespace

Scene::Scene() : scheduler_(std::make_unique<Scheduler>()) {}

Scene::~Scene() = default;

void Scene::Define(int buildIndex, SceneBuilder builder) {
    builders_[buildIndex] = std::move(builder);
}

void Scene::LoadNow(int buildIndex) {
    const auto builder = builders_.find(buildIndex);
    if (builder == builders_.end()) throw SceneError(fmt::format("there is no scene {}", buildIndex));
    for (const auto& component : components_) CheckKept(*component, component->Owner().IsKept());
    Unload(true);
    requested_.reset();
    buildIndex_ = buildIndex;
    ++loadCount_;
    Assemble([&] { builder->second(*this); });
    Loaded.Raise(buildIndex);
}

Object& Scene::Create(std::string name, Vec3 position, Quat rotation) {
    Object& object = *objects_.emplace_back(new Object(*this, nextId_++, std::move(name)));
    object.local_.position = position;
    object.local_.rotation = Normalized(rotation);
    return object;
}

Object& Scene::Copy(const Template& source, Vec3 position, Quat rotation) {
    Object* copy = nullptr;
    Assemble([&] {
        copy = &source(*this);
        copy->SetPose(position, rotation);
    });
    return *copy;
}

void Scene::Assemble(const std::function<void()>& build) {
    const std::size_t first = components_.size();
    const bool nested = std::exchange(assembling_, true);
    build();
    if (nested) return;
    assembling_ = false;
    for (std::size_t i = first; i < components_.size(); ++i) CheckWiring(*components_[i]);
    for (std::size_t i = first; i < components_.size(); ++i) components_[i]->Refresh();
}

void Scene::Unload(bool spareKept) {
    const auto leaves = [&](const Object& object) { return !spareKept || !object.IsKept(); };

    // Every disable step still sees the whole scene, and nothing that it activates comes to life.
    assembling_ = true;
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& component = *components_[i];
        if (leaves(component.Owner()) && std::exchange(component.live_, false)) component.OnDisable();
    }
    for (std::size_t i = 0; i < components_.size(); ++i) {
        if (leaves(components_[i]->Owner())) components_[i]->DestroyNow();
    }
    for (const auto& object : objects_) {
        if (leaves(*object)) object->MarkDestroyed();
    }
    assembling_ = false;

    scheduler_->StopOrphans();
    scheduler_->Sweep();
    landmarks_.clear();
    std::erase_if(doomedComponents_, [](const Component* component) { return component->IsDestroyed(); });
    std::erase_if(doomedObjects_, [](const Object* object) { return object->IsDestroyed(); });
    std::erase_if(components_, [](const auto& component) { return component->IsDestroyed(); });
    std::erase_if(objects_, [](const auto& object) { return object->IsDestroyed(); });
    systems_.clear();
}

void Scene::Close() {
    Unload(false);
}

void Scene::SetLandmark(const std::string& label, Object& object) {
    SetLandmark(label, [&object] { return &object; });
}

void Scene::SetLandmark(const std::string& label, std::function<Object*()> find) {
    landmarks_[label] = std::move(find);
}

Object* Scene::Landmark(std::string_view label) const {
    const auto found = landmarks_.find(label);
    return found == landmarks_.end() ? nullptr : found->second();
}

// The loops below go by index, because a step may add components.

void Scene::RunFirstFrames() {
    // A first-frame step may bring an earlier component to life, which must not wait a frame for its own.
    for (bool again = true; again;) {
        again = false;
        for (std::size_t i = 0; i < components_.size(); ++i) {
            Component& component = *components_[i];
            if (!component.live_ || std::exchange(component.hadFirstFrame_, true)) continue;
            component.OnFirstFrame();
            again = true;
        }
    }
}

void Scene::Run(void (Component::*step)()) {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& component = *components_[i];
        if (component.live_ && component.hadFirstFrame_) (component.*step)();
    }
}

void Scene::ResumeRoutines() {
    scheduler_->Resume(Wait::Until::laterFrame);
}

void Scene::EndFrame() {
    scheduler_->Resume(Wait::Until::endOfFrame);
    for (Component* component : std::exchange(doomedComponents_, {})) component->DestroyNow();
    for (Object* object : std::exchange(doomedObjects_, {})) object->DestroyNow();
    scheduler_->StopOrphans();
    scheduler_->Sweep();
    if (requested_) LoadNow(*requested_);
}

std::size_t Scene::NewSystemSlot() {
    static std::size_t slots = 0;
    return slots++;
}

void Scene::Install(std::size_t slot, std::unique_ptr<SceneSystem> system) {
    if (slot >= systems_.size()) systems_.resize(slot + 1);
    systems_[slot] = std::move(system);
}

}  // namespace engine
