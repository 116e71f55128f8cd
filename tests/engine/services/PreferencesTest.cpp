#include "engine/services/Preferences.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "support/RecordedPreferences.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class PreferencesTest : public testing::Test {
protected:
    ~PreferencesTest() override { fs::remove_all(folder); }
    /// Error lines since the test began; the count is the process's.
    int Errors() const { return ErrorCount() - errorsBefore_; }

    /// Preferences over a fake store that has read `stored`.
    Preferences Faked(PreferenceValues stored = {}) {
        return Preferences{std::make_unique<RecordedPreferences>(writes), std::move(stored)};
    }
    /// The error lines of what `body` does.
    std::vector<std::string> ErrorsOf(const std::function<void()>& body) {
        std::vector<std::string> lines;
        SetLogListener([&](LogLevel level, std::string_view line) {
            if (level == LogLevel::error) lines.emplace_back(line);
        });
        body();
        SetLogListener({});
        return lines;
    }

    const std::string folder = fs::temp_directory_path() / fmt::format("rimshot-preferences-{}", getpid());
    const std::string file = folder + "/preferences.sqlite";
    std::vector<PreferenceChanges> writes;

private:
    const int errorsBefore_ = ErrorCount();
};

TEST_F(PreferencesTest, AKillLosesNoWriteThatHadReturned) {
    Random random;
    for (int round = 0; round < 20; ++round) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t child = fork();
        if (child == 0) {
            Preferences preferences{folder};
            for (int n = preferences.GetInt("n") + 1;; ++n) {
                preferences.SetFloat("half", static_cast<float>(n) / 2);
                preferences.SetInt("n", n);
                preferences.Save();
                if (write(pipeEnds[1], &n, sizeof n) < 0) _exit(1);
            }
        }
        close(pipeEnds[1]);
        usleep(random.Int(0, 20'000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        int confirmed = 0;
        while (read(pipeEnds[0], &confirmed, sizeof confirmed) > 0) {
        }
        close(pipeEnds[0]);

        const Preferences after{folder};
        EXPECT_GE(after.GetInt("n"), confirmed);
        EXPECT_EQ(after.GetFloat("half") * 2, after.GetInt("n"));
    }
    EXPECT_EQ(Errors(), 0);
}

TEST_F(PreferencesTest, EachDamagedFileIsSetAsideUnchanged) {
    fs::create_directories(folder);
    for (const int n : {1, 2}) {
        std::ofstream{file} << std::string(1000 * n, '?');
        Preferences preferences{folder};
        EXPECT_EQ(preferences.GetInt("streak"), 0);
        preferences.SetInt("streak", n);
        EXPECT_EQ(Errors(), n);
    }
    EXPECT_EQ(fs::file_size(file + ".damaged-1"), 1000);
    EXPECT_EQ(fs::file_size(file + ".damaged-2"), 2000);
    EXPECT_EQ(Preferences{folder}.GetInt("streak"), 2);
}

TEST_F(PreferencesTest, AFullDiskIsReportedOnceAndKeepsTheLastGoodFile) {
    Preferences{folder}.SetInt("streak", 7);

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit full{0, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    int inMemory = 0;
    const std::vector<std::string> lines = ErrorsOf([&] {
        Preferences preferences{folder};
        for (int i = 0; i < 3; ++i) {
            preferences.SetInt("streak", preferences.GetInt("streak") + 1);
            preferences.Save();
        }
        inMemory = preferences.GetInt("streak");
    });
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_EQ(inMemory, 10);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_NE(lines[0].find("the disk is full"), std::string::npos) << lines[0];
    EXPECT_EQ(Preferences{folder}.GetInt("streak"), 7);
}

// Queued, such a value would fail each later save with it; refused, it costs nothing but its own error line.
TEST_F(PreferencesTest, AFloatThatIsNotFiniteIsRefusedAndLaterWritesAreStored) {
    int round = 0;
    for (const float bad : {INFINITY, -INFINITY, NAN}) {
        Preferences preferences{folder};
        preferences.SetFloat("cursor", 0.25f);
        preferences.SetFloat("cursor", bad);
        preferences.SetInt("streak", ++round);
        preferences.Save();
        preferences.SetInt("tutorial", round);
        preferences.Save();
        EXPECT_EQ(preferences.GetFloat("cursor"), 0.25f) << bad;
    }
    const Preferences after{folder};
    EXPECT_EQ(after.GetFloat("cursor"), 0.25f);
    EXPECT_EQ(after.GetInt("streak"), 3);
    EXPECT_EQ(after.GetInt("tutorial"), 3);
    EXPECT_EQ(Errors(), 3);
}

// Two copies of the game on one save: the one that read it earlier must not lower what the other raised.
TEST_F(PreferencesTest, ARisingValueKeepsTheLargerOfTwoCopiesUntilItIsReset) {
    Preferences first{folder};
    {
        Preferences second{folder};
        second.RaiseInt("best", 13);
        second.SetInt("plain", 13);
        second.Save();
    }
    first.RaiseInt("best", 11);
    first.SetInt("plain", 11);
    first.Save();
    EXPECT_EQ(first.GetInt("best"), 11);
    EXPECT_EQ(Preferences{folder}.GetInt("best"), 13);
    EXPECT_EQ(Preferences{folder}.GetInt("plain"), 11);

    // A reset queued before a rise in the same save stays a reset.
    first.SetInt("best", 0);
    first.RaiseInt("best", 2);
    first.Save();
    EXPECT_EQ(Preferences{folder}.GetInt("best"), 2);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(PreferencesTest, AStoredValueItsTypeCannotHoldReadsAsNeverWritten) {
    const struct {
        double stored;
        bool asInt, taken;
    } cases[] = {{1e39, false, false}, {-1e39, false, false}, {INFINITY, false, false},
                 {NAN, false, false},  {3e38, false, true},   {3e9, true, false},
                 {-3e9, true, false},  {2.5, true, false},    {-2147483648.0, true, true}};
    for (const auto& c : cases) {
        Preferences preferences = Faked({{"value", c.stored}, {"other", 4}});
        const std::vector<std::string> lines = ErrorsOf([&] {
            const double read = c.asInt ? preferences.GetInt("value") : preferences.GetFloat("value");
            EXPECT_EQ(read, c.taken ? static_cast<float>(c.stored) : 0) << c.stored;
            EXPECT_EQ(c.asInt ? preferences.GetInt("value") : preferences.GetFloat("value"), read);
        });
        EXPECT_EQ(lines.size(), c.taken ? 0 : 1) << c.stored;
        EXPECT_EQ(preferences.GetInt("other"), 4);
    }
}

TEST_F(PreferencesTest, EachSaveIsOneWriteOfWhatChangedAndLeavingSavesWhatWaits) {
    auto owned = std::make_unique<RecordedPreferences>(writes);
    RecordedPreferences& store = *owned;
    Preferences preferences{std::move(owned), {{"kept", 1}}};
    preferences.SetInt("kept", 1);
    preferences.RaiseInt("best", 5);
    preferences.RaiseInt("best", 3);
    preferences.SetFloat("cursor", 0.5f);
    preferences.Save();
    preferences.Save();
    ASSERT_EQ(writes.size(), 1);
    EXPECT_EQ(writes[0], (PreferenceChanges{{"best", {5, true}}, {"cursor", {0.5, false}}}));

    // What the game holds back is handed over as the game is left, and goes in the same write.
    struct Holder {
        Preferences& preferences;
        void HandOver() { preferences.RaiseInt("best", 7); }
    } holder{preferences};
    preferences.SetFloat("cursor", 0.75f);
    ASSERT_TRUE(store.leaving);
    Preferences::Leaving.Attach(&holder, &Holder::HandOver);
    store.leaving();
    Preferences::Leaving.Detach(&holder, &Holder::HandOver);
    ASSERT_EQ(writes.size(), 2);
    EXPECT_EQ(writes[1], (PreferenceChanges{{"best", {7, true}}, {"cursor", {0.75, false}}}));
}

TEST_F(PreferencesTest, AfterFailedSavesTheNewestValueIsStored) {
    Preferences preferences{folder};
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit full{0, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    const std::vector<std::string> lines = ErrorsOf([&] {
        for (const int streak : {8, 9}) {
            preferences.SetInt("streak", streak);
            preferences.Save();
        }
    });
    setrlimit(RLIMIT_FSIZE, &usual);
    preferences.SetInt("other", 1);
    preferences.Save();

    ASSERT_EQ(lines.size(), 1);
    EXPECT_NE(lines[0].find("the disk is full"), std::string::npos) << lines[0];
    EXPECT_EQ(Preferences{folder}.GetInt("streak"), 9);
}

// Each reason names what stands in the way, and nothing that is there is touched.
TEST_F(PreferencesTest, ASaveThatCannotBeUsedSaysWhyAndIsKept) {
    const struct {
        const char* name;
        std::function<std::string()> make;  ///< Gives the folder to open.
        std::string words;
    } cases[] = {
        {"a folder",
         [&] {
             fs::create_directories(file);
             return folder;
         },
         "is a folder, not a file"},
        {"a file for the folder",
         [&] {
             fs::create_directories(folder);
             std::ofstream{folder + "/home"} << "x";
             return folder + "/home/rimshot";
         },
         "home is a file, not a folder"},
        {"a link to nothing",
         [&] {
             fs::create_directories(folder);
             fs::create_symlink(folder + "/gone", folder + "/link");
             return folder + "/link";
         },
         "link is a link to " + folder + "/gone, which is not there"},
    };
    for (const auto& c : cases) {
        const std::string place = c.make();
        std::unique_ptr<Preferences> preferences;
        const std::vector<std::string> lines =
            ErrorsOf([&] { preferences = std::make_unique<Preferences>(place); });
        ASSERT_EQ(lines.size(), 1) << c.name;
        EXPECT_NE(lines[0].find(c.words), std::string::npos) << c.name << ": " << lines[0];
        // Without a store, saving fails no more.
        const int before = Errors();
        preferences->SetInt("streak", 1);
        preferences->Save();
        EXPECT_EQ(preferences->GetInt("streak"), 1);
        EXPECT_EQ(Errors(), before) << c.name;
        preferences.reset();
        fs::remove_all(folder);
    }
}

// Even the owner of the files cannot read a save whose mode forbids it, and then it must stay as it is.
TEST_F(PreferencesTest, AnUnreadableSaveSaysSoAndIsKept) {
    Preferences{folder}.SetInt("streak", 5);
    fs::permissions(file, fs::perms::none);
    const auto before = fs::file_size(file);
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    if (child == 0) {
        // Root reads whatever it likes: the test gives that up first.
        if (getuid() == 0 && setuid(65534) != 0) _exit(2);
        std::string said;
        SetLogListener([&](LogLevel, std::string_view line) { said += std::string{line} + "\n"; });
        {
            Preferences preferences{folder};
            said += fmt::format("streak {}\n", preferences.GetInt("streak"));
            preferences.SetInt("streak", 1);
        }
        if (write(pipeEnds[1], said.data(), said.size()) < 0) _exit(1);
        _exit(0);
    }
    close(pipeEnds[1]);
    std::string said;
    char buffer[512];
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) said.append(buffer, got);
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_NE(said.find("cannot be read (the game may not read it)"), std::string::npos) << said;
    EXPECT_NE(said.find("streak 0"), std::string::npos) << said;

    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::file_size(file), before);
    EXPECT_EQ(Preferences{folder}.GetInt("streak"), 5);
}

}  // namespace
}  // namespace engine
