#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

using PreferenceValues = std::map<std::string, double, std::less<>>;

/// Where the platform keeps the preferences: desktop/ and web/ each have one.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;
    /// Stores all of `values` or none of them. Returns what went wrong, or nothing.
    virtual std::string Write(const PreferenceValues& values) = 0;
};

/// Opens the store kept under `place` and reads what it holds into `values`. A damaged store starts clean
/// and says so in one error line. Null where nothing can be stored; `values` then holds what could be read.
std::unique_ptr<PreferenceStore> OpenPreferenceStore(const std::string& place, PreferenceValues& values);

}  // namespace engine
