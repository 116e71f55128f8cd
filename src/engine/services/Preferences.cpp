#include "engine/services/Preferences.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

Preferences::Preferences(const std::string& folder) {
    if (!folder.empty()) store_ = OpenPreferenceStore(folder, values_);
    Listen();
}

Preferences::Preferences(std::unique_ptr<PreferenceStore> store, PreferenceValues values)
    : store_(std::move(store)), values_(std::move(values)) {
    Listen();
}

Preferences& Preferences::operator=(Preferences&& other) noexcept {
    Save();
    store_ = std::move(other.store_);
    values_ = std::move(other.values_);
    unsaved_ = std::move(other.unsaved_);
    reportedWriteFailure_ = other.reportedWriteFailure_;
    Listen();
    return *this;
}

Preferences::~Preferences() {
    Save();
    if (store_) store_->OnLeaving({});
}

void Preferences::Listen() {
    if (!store_) return;
    store_->OnLeaving([this] {
        Leaving.Raise();
        Save();
    });
}

int Preferences::GetInt(std::string_view key) const {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(Get(key, Limits::min(), Limits::max(), true).value_or(0));
}

float Preferences::GetFloat(std::string_view key) const {
    using Limits = std::numeric_limits<float>;
    return static_cast<float>(Get(key, Limits::lowest(), Limits::max(), false).value_or(0));
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value, false);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, value, false);
}

void Preferences::RaiseInt(std::string_view key, int value) {
    if (GetInt(key) < value) Set(key, value, true);
}

void Preferences::Save() {
    if (!store_ || unsaved_.empty()) return;
    // The store keeps what it could not write and tries it again with the next save.
    const std::string error = store_->Write(std::exchange(unsaved_, {}));
    if (error.empty()) {
        reportedWriteFailure_ = false;
    } else if (!std::exchange(reportedWriteFailure_, true)) {
        LogError("Progress cannot be saved ({}); playing on, and trying again with each save", error);
    }
}

std::optional<double> Preferences::Get(std::string_view key, double lowest, double highest,
                                       bool whole) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    const double value = found->second;
    // NaN fails every comparison.
    if (value >= lowest && value <= highest && (!whole || std::trunc(value) == value)) return value;
    LogError("The saved {} holds {}, which it cannot be; it is taken as never saved", key, value);
    values_.erase(found);
    return std::nullopt;
}

void Preferences::Set(std::string_view key, double value, bool rising) {
    // Kept out at the door: a value that cannot be written would fail every later save with it.
    if (!std::isfinite(value)) {
        const auto kept = values_.find(key);
        LogError("The preference {} cannot hold {}; it keeps {}", key, value,
                 kept == values_.end() ? 0 : kept->second);
        return;
    }
    const auto found = values_.find(key);
    if (found != values_.end() && found->second == value) return;
    values_[std::string{key}] = value;
    // A plain write queued earlier (a reset) stays plain: the store must not keep what it reset.
    const auto queued = unsaved_.find(key);
    if (queued != unsaved_.end()) rising = rising && queued->second.rising;
    unsaved_[std::string{key}] = {value, rising};
}

}  // namespace engine
