#include "engine/services/Preferences.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/math/Random.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class PreferencesTest : public testing::Test {
protected:
    ~PreferencesTest() override { fs::remove_all(folder); }
    /// Error lines since the test began; the count is the process's.
    int Errors() const { return ErrorCount() - errorsBefore_; }

    const std::string folder = fs::temp_directory_path() / fmt::format("rimshot-preferences-{}", getpid());
    const std::string file = folder + "/preferences.sqlite";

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
    {
        Preferences preferences{folder};
        for (int i = 0; i < 3; ++i) {
            preferences.SetInt("streak", preferences.GetInt("streak") + 1);
            preferences.Save();
        }
        inMemory = preferences.GetInt("streak");
    }
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_EQ(inMemory, 10);
    EXPECT_EQ(Errors(), 1);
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

}  // namespace
}  // namespace engine
