#include "engine/services/PreferenceStore.h"

#include <array>
#include <string>

#include "engine/core/Log.h"

extern "C" {
int rimshot_preferences_opened(char* reason, int size);
int rimshot_preferences_count();
int rimshot_preferences_entry(int index, char* key, int size, double* value);
void rimshot_preferences_put(const char* key, double value, int rising);
int rimshot_preferences_commit(char* reason, int size);
void rimshot_preferences_on_leaving(void (*save)());
}

namespace engine {
namespace {

enum class Opened { read, created, unavailable };

using Reason = std::array<char, 200>;

/// The page's IndexedDB, which preferences.js has read before the game started. The page keeps what is not
/// yet stored and tries it again, so a failed write is only told here.
class Database : public PreferenceStore {
public:
    ~Database() override { OnLeaving({}); }

    std::string Write(const PreferenceChanges& changes) override {
        for (const auto& [key, change] : changes)
            rimshot_preferences_put(key.c_str(), change.value, change.rising);
        // The transaction completes a frame or two later; one that fails is told at the next save.
        Reason reason{};
        return rimshot_preferences_commit(reason.data(), reason.size()) == 0 ? "" : reason.data();
    }

    void OnLeaving(std::function<void()> save) override {
        Leaving() = std::move(save);
        rimshot_preferences_on_leaving(Leaving() ? &CallLeaving : nullptr);
    }

private:
    /// The page has one store, and so one function to call as it is left.
    static std::function<void()>& Leaving() {
        static std::function<void()> leaving;
        return leaving;
    }
    static void CallLeaving() {
        if (Leaving()) Leaving()();
    }
};

void ReadAll(PreferenceValues& values) {
    const int count = rimshot_preferences_count();
    for (int i = 0; i < count; ++i) {
        std::string key(64, '\0');
        double value = 0;
        int length = rimshot_preferences_entry(i, key.data(), static_cast<int>(key.size()) + 1, &value);
        if (length > static_cast<int>(key.size())) {
            key.resize(length);
            length = rimshot_preferences_entry(i, key.data(), length + 1, &value);
        }
        key.resize(length);
        values[key] = value;
    }
}

}  // namespace

// The page has one store, so `place` only says that one is wanted.
std::unique_ptr<PreferenceStore> OpenPreferenceStore(const std::string&, PreferenceValues& values) {
    Reason reason{};
    const auto opened = static_cast<Opened>(rimshot_preferences_opened(reason.data(), reason.size()));
    if (opened == Opened::unavailable) {
        LogError("Progress cannot be saved in this browser ({}); playing on without saving", reason.data());
        return nullptr;
    }
    ReadAll(values);
    return std::make_unique<Database>();
}

}  // namespace engine
