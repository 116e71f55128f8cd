#include "engine/services/PreferenceStore.h"

#include <sqlite3.h>

#include <filesystem>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFileName = "preferences.sqlite";
constexpr int kBusyTimeoutMs = 250;

/// Renames the database and its journal to a name that nothing has yet, and returns that.
fs::path SetAside(const fs::path& path) {
    std::error_code ignored;
    fs::path aside;
    for (int n = 1; aside.empty() || fs::exists(aside, ignored); ++n) {
        aside = fmt::format("{}.damaged-{}", path.string(), n);
    }
    for (const char* suffix : {"", "-wal", "-shm"}) {
        fs::rename(path.string() + suffix, aside.string() + suffix, ignored);
    }
    return aside;
}

/// One open SQLite database. Its methods return SQLite's result codes.
class File : public PreferenceStore {
public:
    explicit File(const std::string& name, int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) {
        sqlite3_open_v2(name.c_str(), &db_, flags, nullptr);
        sqlite3_busy_timeout(db_, kBusyTimeoutMs);
        // Until the file has proved sound, closing it must not write to it.
        sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    }
    ~File() override { sqlite3_close(db_); }
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    int Read(PreferenceValues& values) {
        bool sound = false, hasTable = false;
        int result = Query("PRAGMA quick_check", [&](sqlite3_stmt* row) { sound = Text(row) == "ok"; });
        if (result != SQLITE_OK) return result;
        if (!sound) return SQLITE_CORRUPT;
        result =
            Query("SELECT 1 FROM sqlite_schema WHERE name = 'preferences'", [&](auto*) { hasTable = true; });
        if (result != SQLITE_OK || !hasTable) return result;
        return Query("SELECT key, value FROM preferences",
                     [&](sqlite3_stmt* row) { values[Text(row)] = sqlite3_column_double(row, 1); });
    }

    std::string Write(const PreferenceValues& values) override {
        int result = Prepare();
        if (result == SQLITE_OK) result = Execute("BEGIN IMMEDIATE");
        for (auto value = values.begin(); value != values.end() && result == SQLITE_OK; ++value) {
            result = Store(value->first, value->second);
        }
        if (result == SQLITE_OK) result = Execute("COMMIT");
        if (result == SQLITE_OK) return {};
        Execute("ROLLBACK");
        return sqlite3_errstr(result);
    }

private:
    static std::string Text(sqlite3_stmt* row) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
        return text ? text : "";
    }

    int Execute(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }

    int Query(const char* sql, const std::function<void(sqlite3_stmt*)>& onRow) {
        sqlite3_stmt* statement = nullptr;
        const int result = sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr);
        if (result != SQLITE_OK) return result;
        while (sqlite3_step(statement) == SQLITE_ROW) onRow(statement);
        return sqlite3_finalize(statement);
    }

    int Prepare() {
        if (prepared_) return SQLITE_OK;
        sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        const int result = Execute(
            "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
            "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value NUMERIC NOT NULL)");
        prepared_ = result == SQLITE_OK;
        return result;
    }

    int Store(const std::string& key, double value) {
        sqlite3_stmt* statement = nullptr;
        const int result =
            sqlite3_prepare_v2(db_, "REPLACE INTO preferences VALUES (?, ?)", -1, &statement, nullptr);
        if (result != SQLITE_OK) return result;
        sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_double(statement, 2, value);
        sqlite3_step(statement);
        return sqlite3_finalize(statement);
    }

    sqlite3* db_ = nullptr;
    bool prepared_ = false;
};

}  // namespace

// A SQLite file in `place`, a folder.
std::unique_ptr<PreferenceStore> OpenPreferenceStore(const std::string& place, PreferenceValues& values) {
    std::error_code ignored;
    fs::create_directories(place, ignored);
    const fs::path path = fs::path{place} / kFileName;

    auto file = std::make_unique<File>(path);
    const int result = file->Read(values);
    if (result == SQLITE_OK) return file;
    values.clear();
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) {
        file.reset();
        LogError("The saved progress is damaged; starting afresh. The old file is kept as {}",
                 SetAside(path).string());
        if (!fs::exists(path, ignored)) file = std::make_unique<File>(path);
    } else {
        // On a read-only or full disk the journal's index cannot be made, but the file can still be read.
        File{"file:" + path.string() + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI}.Read(values);
    }
    return file;
}

}  // namespace engine
