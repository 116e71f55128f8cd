#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/services/PreferenceStore.h"

namespace engine {

/// Integers and floats by key, kept from one launch to the next. A key never written reads 0.
///
/// Nothing here fails towards the game. A damaged store is set aside and the game starts fresh; when the
/// store cannot be written the values live on in memory, and the store tries them again with each save.
/// Either is reported once, as an error line. A value that no store can hold (a float that is not finite) is
/// refused with an error line of its own, and the key keeps its value; a stored value that its key's type
/// cannot hold reads as never written, after one error line.
class Preferences {
public:
    /// Raised when the platform may end the game without warning (a page hidden or left), just before what
    /// waits is saved: whatever holds back a value that it means to save hands it over then.
    static inline Event<> Leaving;

    /// Opens or creates the platform's store in `folder`. An empty folder keeps it in memory only.
    explicit Preferences(const std::string& folder);
    /// Keeps the values in `store`, which has already read `values` from wherever it keeps them.
    Preferences(std::unique_ptr<PreferenceStore> store, PreferenceValues values);
    Preferences(const Preferences&) = delete;
    /// Saves what this one had not, and takes over `other`'s store.
    Preferences& operator=(Preferences&& other) noexcept;
    ~Preferences();

    int GetInt(std::string_view key) const;
    float GetFloat(std::string_view key) const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    /// For a value that only rises in play: the key keeps the larger of what it holds and `value`, and so
    /// does the store, whatever another copy of the game wrote there since. `SetInt` still lowers it.
    void RaiseInt(std::string_view key, int value);
    /// Writes what has changed, all or nothing. Once it returns, killing the process cannot lose it.
    void Save();

private:
    /// The stored value, or nothing when it is not there, lies outside `lowest` to `highest`, or is not a
    /// whole number where one is wanted.
    std::optional<double> Get(std::string_view key, double lowest, double highest, bool whole) const;
    void Set(std::string_view key, double value, bool rising);
    void Listen();

    std::unique_ptr<PreferenceStore> store_;
    /// Mutable so that a value its key cannot hold is dropped as it is first read.
    mutable PreferenceValues values_;
    PreferenceChanges unsaved_;
    bool reportedWriteFailure_ = false;
};

/// The running engine's preferences.
Preferences& Prefs();

}  // namespace engine
