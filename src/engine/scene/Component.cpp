#include "engine/scene/Component.h"

#include <fmt/core.h>

#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (owner_) Refresh();
}

void Component::Destroy() {
    owner_->scene_.doomedComponents_.push_back(this);
}

void Component::StartRoutine(Routine routine) {
    StartRoutine({}, std::move(routine));
}

void Component::StartRoutine(std::string_view name, Routine routine) {
    owner_->scene_.scheduler_->Start(*this, name, std::move(routine));
}

void Component::Repeat(std::string_view name, float delay, float period, std::function<void()> call) {
    owner_->scene_.scheduler_->Repeat(*this, name, delay, period, std::move(call));
}

void Component::StopRoutines(std::string_view name) {
    owner_->scene_.scheduler_->Stop(*this, name);
}

std::string_view Component::FirstUnset(std::string_view names, std::initializer_list<bool> set) {
    for (const bool isSet : set) {
        names.remove_prefix(names.find_first_not_of(", "));
        const std::string_view name = names.substr(0, names.find(','));
        if (!isSet) return name;
        names.remove_prefix(name.size());
    }
    return {};
}

std::string Component::FirstBadIndex(std::initializer_list<IndexCheck> checks) {
    for (const IndexCheck& check : checks) {
        if (check.isTable) {
            if (check.value < check.limit)
                return fmt::format("{} with {} entries, where it needs {}", check.name, check.value,
                                   check.limit);
        } else if (check.value < 0 || check.value >= check.limit) {
            return check.limit > 0
                       ? fmt::format("{} at {}, outside 0 to {}", check.name, check.value, check.limit - 1)
                       : fmt::format("{} at {}, where its table is empty", check.name, check.value);
        }
    }
    return {};
}

void Component::Refresh() {
    if (owner_->scene_.assembling_ || IsDestroyed()) return;
    if (!created_ && owner_->IsActive()) {
        created_ = true;
        OnCreate();
    }
    const bool shouldLive = enabled_ && owner_->IsActive() && !IsDestroyed();
    if (shouldLive == live_) return;
    live_ = shouldLive;
    live_ ? OnEnable() : OnDisable();
}

void Component::DestroyNow() {
    if (IsDestroyed()) return;
    enabled_ = false;
    if (std::exchange(live_, false)) OnDisable();
    if (std::exchange(created_, false)) OnDestroy();
    MarkDestroyed();
    std::erase(owner_->components_, this);
}

}  // namespace engine
