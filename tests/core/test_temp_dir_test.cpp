// The tests' private folders: what a crashed test process left behind is
// removed by the next one, and nothing that may still be in use.
#include "tests/support/test_temp_dir.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>

#include "tests/support/environment_variables.h"

namespace k26::test {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPrefix = "k26_tempdir_test_";

// The id of a process that has ended.
pid_t EndedProcess() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

TEST(TestTempDir, RemovesOnlyWhatEndedProcessesLeftLongAgo) {
    const struct {
        const char* name;
        bool ownerEnded;
        bool old;
        bool removed;
    } cases[] = {
        {"a crashed run's folder", true, true, true},
        {"a folder of a running process", false, true, false},
        {"a fresh folder, maybe of another namespace's process", true, false, false},
    };
    // A folder of this test's own to scan: every test process sweeps the
    // shared temporary folder, and one of them removing the planted folder
    // at the same time would leave it half removed.
    const fs::path scanned = MakeTestTempDir("k26_tempdir_scan_");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const long owner = c.ownerEnded ? EndedProcess() : ::getppid();
        const fs::path left = scanned / (std::string(kPrefix) + std::to_string(owner) + "_1");
        fs::create_directories(left / "inside");
        if (c.old) fs::last_write_time(left, fs::file_time_type::clock::now() - std::chrono::hours(2));

        const fs::path mine = MakeTestTempDir(kPrefix, scanned);
        EXPECT_EQ(mine.parent_path(), scanned);
        EXPECT_TRUE(fs::is_directory(mine));
        EXPECT_TRUE(fs::is_empty(mine));
        EXPECT_NE(mine, left);
        EXPECT_EQ(fs::exists(left), !c.removed);
        fs::remove_all(left);
        fs::remove_all(mine);
    }
    fs::remove_all(scanned);
}

TEST(TestTempDir, EveryCallGivesANewFolder) {
    const fs::path a = MakeTestTempDir(kPrefix);
    const fs::path b = MakeTestTempDir(kPrefix);
    EXPECT_NE(a, b);
    EXPECT_TRUE(fs::is_directory(a) && fs::is_directory(b));
    // Its own process's folders are never taken for leftovers.
    EXPECT_TRUE(fs::exists(a));
    fs::remove_all(a);
    fs::remove_all(b);
}

// The folders lie where the program keeps its temporary files: in TMPDIR's
// folder, else in /tmp, whatever TMP, TEMP and TEMPDIR name (here a folder
// that is not there, which the standard library's temporary folder would
// fail on).
TEST(TestTempDir, TheFoldersLieInTheProgramsTemporaryFolder) {
    const fs::path own = MakeTestTempDir("k26_tempdir_own_");
    const std::string missing = (own / "no such folder").string();
    const std::optional<std::string> tmpdirs[] = {std::nullopt, "", own.string()};
    for (const auto& tmpdir : tmpdirs) {
        SCOPED_TRACE("TMPDIR " + tmpdir.value_or("not set"));
        const EnvironmentVariables set({{"TMPDIR", tmpdir}, {"TMP", missing}, {"TEMP", missing}, {"TEMPDIR", missing}});
        fs::path made;
        EXPECT_NO_THROW(made = MakeTestTempDir(kPrefix));
        EXPECT_EQ(made.parent_path(), tmpdir && !tmpdir->empty() ? own : fs::path("/tmp"));
        EXPECT_TRUE(fs::is_directory(made));
        if (!made.empty()) fs::remove_all(made);
    }
    EXPECT_FALSE(fs::exists(missing));
    fs::remove_all(own);
}

}  // namespace
}  // namespace k26::test
