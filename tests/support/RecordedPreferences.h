#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/PreferenceStore.h"

/// A preference store that keeps each write it is given, in `writes`, and stores nothing.
class RecordedPreferences : public engine::PreferenceStore {
public:
    explicit RecordedPreferences(std::vector<engine::PreferenceChanges>& writes) : writes_(writes) {}
    std::string Write(const engine::PreferenceChanges& changes) override {
        writes_.push_back(changes);
        return {};
    }
    void OnLeaving(std::function<void()> save) override { leaving = std::move(save); }

    /// What the platform calls as the game may be ended.
    std::function<void()> leaving;

private:
    std::vector<engine::PreferenceChanges>& writes_;
};
