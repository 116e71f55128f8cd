#include "engine/services/Preferences.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

Preferences::Preferences(const std::string& folder) {
    if (!folder.empty()) store_ = OpenPreferenceStore(folder, values_);
}

Preferences::~Preferences() {
    Save();
}

int Preferences::GetInt(std::string_view key) const {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<double>(Get(key), Limits::min(), Limits::max()));
}

float Preferences::GetFloat(std::string_view key) const {
    return static_cast<float>(Get(key));
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void Preferences::Save() {
    if (!store_ || unsaved_.empty()) return;
    const std::string error = store_->Write(unsaved_);
    if (error.empty()) {
        unsaved_.clear();
    } else if (!std::exchange(reportedWriteFailure_, true)) {
        LogError("Progress cannot be saved ({}); playing on without saving", error);
    }
}

double Preferences::Get(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? 0 : found->second;
}

void Preferences::Set(std::string_view key, double value) {
    // Kept out at the door: once queued, a value that cannot be written would fail every later save with it.
    if (!std::isfinite(value)) {
        LogError("The preference {} cannot hold {}; it keeps {}", key, value, Get(key));
        return;
    }
    if (Get(key) == value) return;
    values_[std::string{key}] = unsaved_[std::string{key}] = value;
}

}  // namespace engine
