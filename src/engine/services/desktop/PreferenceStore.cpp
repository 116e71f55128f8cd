#include "engine/services/PreferenceStore.h"

#include <sqlite3.h>

#include <cerrno>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/platform/UserFolders.h"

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

/// What went wrong, as the player would say it, from SQLite's result and the system's error under it.
std::string Reason(int result, int systemError) {
    switch (systemError) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return "the disk is full";
        case EROFS: return "the disk is read-only";
        case EACCES:
        case EPERM: return "the game may not write there";
        case EISDIR: return "it is a folder, not a file";
    }
    switch (result & 0xff) {
        case SQLITE_FULL: return "the disk is full";
        case SQLITE_READONLY:
        case SQLITE_PERM: return "the game may not write there";
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return "another copy of the game holds the save";
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: return "the file is damaged";
    }
    if (systemError != 0) return std::error_code{systemError, std::generic_category()}.message();
    return sqlite3_errstr(result);
}

/// One open SQLite database. Its methods return SQLite's result codes, but for `Write`.
class File : public PreferenceStore {
public:
    explicit File(const std::string& name, int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) {
        opened_ = sqlite3_open_v2(name.c_str(), &db_, flags, nullptr);
        sqlite3_busy_timeout(db_, kBusyTimeoutMs);
        // Until the file has proved sound, closing it must not write to it.
        sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    }
    ~File() override { sqlite3_close(db_); }
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    int Read(PreferenceValues& values) {
        if (opened_ != SQLITE_OK) return opened_;
        bool sound = false, hasTable = false;
        int result = Query("PRAGMA quick_check", [&](sqlite3_stmt* row) { sound = Text(row) == "ok"; });
        if (result != SQLITE_OK) return result;
        if (!sound) return SQLITE_CORRUPT;
        result =
            Query("SELECT 1 FROM sqlite_schema WHERE name = 'preferences'", [&](auto*) { hasTable = true; });
        if (result != SQLITE_OK || !hasTable) return result;
        // Text or blobs where numbers belong are no preferences: left out, they read as never written.
        return Query("SELECT key, value FROM preferences WHERE typeof(value) IN ('integer', 'real')",
                     [&](sqlite3_stmt* row) { values[Text(row)] = sqlite3_column_double(row, 1); });
    }

    /// Why the last call failed, in the player's words.
    std::string Failure(int result) const { return Reason(result, SystemError()); }
    int SystemError() const { return sqlite3_system_errno(db_); }

    std::string Write(const PreferenceChanges& changes) override {
        for (const auto& [key, change] : changes) unwritten_[key] = change;
        int result = Prepare();
        if (result == SQLITE_OK) result = Execute("BEGIN IMMEDIATE");
        for (auto change = unwritten_.begin(); change != unwritten_.end() && result == SQLITE_OK; ++change) {
            result = Store(change->first, change->second);
        }
        if (result == SQLITE_OK) result = Execute("COMMIT");
        if (result == SQLITE_OK) {
            unwritten_.clear();
            return {};
        }
        std::string reason = Failure(result);
        Execute("ROLLBACK");
        return reason;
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

    int Store(const std::string& key, const PreferenceChange& change) {
        // A rising value keeps what another copy of the game stored, where that is the larger number.
        constexpr const char* kReplace = "REPLACE INTO preferences VALUES (?1, ?2)";
        constexpr const char* kRaise =
            "INSERT INTO preferences VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = "
            "CASE WHEN typeof(value) IN ('integer', 'real') AND value > ?2 THEN value ELSE ?2 END";
        sqlite3_stmt* statement = nullptr;
        const int result =
            sqlite3_prepare_v2(db_, change.rising ? kRaise : kReplace, -1, &statement, nullptr);
        if (result != SQLITE_OK) return result;
        sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_double(statement, 2, change.value);
        sqlite3_step(statement);
        return sqlite3_finalize(statement);
    }

    sqlite3* db_ = nullptr;
    int opened_ = SQLITE_OK;
    bool prepared_ = false;
    /// Values of failed writes, newest first: they go again with the next one.
    PreferenceChanges unwritten_;
};

}  // namespace

// A SQLite file in `place`, a folder.
std::unique_ptr<PreferenceStore> OpenPreferenceStore(const std::string& place, PreferenceValues& values) {
    const fs::path path = fs::path{place} / kFileName;
    const std::string folderProblem = MakeFolder(place);
    if (!folderProblem.empty()) {
        LogError("Progress cannot be saved in {} ({}); playing on without saving", place, folderProblem);
        return nullptr;
    }
    std::error_code ignored;
    if (fs::is_directory(path, ignored)) {
        LogError("The saved progress {} is a folder, not a file; playing on without saving", path.string());
        return nullptr;
    }

    auto file = std::make_unique<File>(path);
    const int result = file->Read(values);
    if (result == SQLITE_OK) return file;
    values.clear();
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) {
        file.reset();
        LogError("The saved progress is damaged; starting afresh. The old file is kept as {}",
                 SetAside(path).string());
        if (!fs::exists(path, ignored)) file = std::make_unique<File>(path);
        return file;
    }
    // On a read-only or full disk the journal's index cannot be made, but the file can still be read; the
    // first save then says why it cannot be written.
    const std::string reason = file->Failure(result);
    if (!fs::exists(path, ignored)) {
        LogError("Progress cannot be saved in {} ({}); playing on without saving", place, reason);
        return nullptr;
    }
    File readOnly{"file:" + path.string() + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI};
    const int read = readOnly.Read(values);
    if (read == SQLITE_OK) return file;
    values.clear();
    const int error = readOnly.SystemError();
    LogError("The saved progress {} cannot be read ({}); playing on without saving, and it is kept as it is",
             path.string(),
             error == EACCES || error == EPERM ? "the game may not read it" : readOnly.Failure(read));
    return nullptr;
}

}  // namespace engine
