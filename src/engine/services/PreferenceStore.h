#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

using PreferenceValues = std::map<std::string, double, std::less<>>;

/// A value on its way to the store.
struct PreferenceChange {
    double value = 0;
    /// Stored as the larger of this and what the store holds: another copy of the game on the same save may
    /// have gone further since this one read it.
    bool rising = false;

    bool operator==(const PreferenceChange&) const = default;
};

using PreferenceChanges = std::map<std::string, PreferenceChange, std::less<>>;

/// Where the platform keeps the preferences: desktop/ and web/ each have one.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;
    /// Stores all of `changes` or none of them. What cannot be stored is kept and goes again with the next
    /// write, under whatever newer value a key has been given since. Returns, in the player's words, why the
    /// last write failed, or nothing once everything given is stored.
    virtual std::string Write(const PreferenceChanges& changes) = 0;
    /// `save` is called when the platform may end the game without warning: a page hidden or left.
    virtual void OnLeaving(std::function<void()> /*save*/) {}
};

/// Opens the store kept under `place` and reads what it holds into `values`. A store that cannot be opened
/// or read is kept as it is, and the game plays on without saving: null, with one error line that says why.
/// A damaged store is set aside and the game starts clean, and says so.
std::unique_ptr<PreferenceStore> OpenPreferenceStore(const std::string& place, PreferenceValues& values);

}  // namespace engine
