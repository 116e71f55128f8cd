#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/services/PreferenceStore.h"

namespace engine {

/// Integers and floats by key, kept from one launch to the next. A key never written reads 0.
///
/// Nothing here fails towards the game. A damaged store is set aside and the game starts fresh; when the
/// store cannot be written the values live on in memory. Either is reported once, as an error line. A value
/// that no store can hold (a float that is not finite) is refused with an error line of its own, and the key
/// keeps its value.
class Preferences {
public:
    /// Opens or creates the platform's store in `folder`. An empty folder keeps it in memory only.
    explicit Preferences(const std::string& folder);
    ~Preferences();

    int GetInt(std::string_view key) const;
    float GetFloat(std::string_view key) const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    /// Writes what has changed, all or nothing. Once it returns, killing the process cannot lose it.
    void Save();

private:
    double Get(std::string_view key) const;
    void Set(std::string_view key, double value);

    std::unique_ptr<PreferenceStore> store_;
    PreferenceValues values_;
    PreferenceValues unsaved_;
    bool reportedWriteFailure_ = false;
};

/// The running engine's preferences.
Preferences& Prefs();

}  // namespace engine
