#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// Integers and floats by key, kept from one launch to the next. A key never written reads 0.
///
/// Nothing here fails towards the game. A damaged file is set aside and the game starts fresh; when the file
/// cannot be written the values live on in memory. Either is reported once, as an error line.
class Preferences {
public:
    /// Opens or creates the store in `folder`. An empty folder keeps it in memory only.
    explicit Preferences(const std::string& folder);
    ~Preferences();

    int GetInt(std::string_view key) const;
    float GetFloat(std::string_view key) const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    /// Writes what has changed, all or nothing. Once it returns, killing the process cannot lose it.
    void Save();

private:
    class File;
    using Values = std::map<std::string, double, std::less<>>;

    double Get(std::string_view key) const;
    void Set(std::string_view key, double value);

    std::unique_ptr<File> file_;
    Values values_;
    Values unsaved_;
    bool reportedWriteFailure_ = false;
};

/// The running engine's preferences.
Preferences& Prefs();

}  // namespace engine
