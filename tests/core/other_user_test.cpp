// Acting as other users in a test: where it cannot be done the tests learn
// why before they act, and a folder closed to others above a test's files
// (a private temporary folder) does not keep the other user from them.
#include "tests/support/other_user.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sched.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/test_temp_dir.h"

namespace k26::test {
namespace {

namespace fs = std::filesystem;

bool WriteFile(const fs::path& file, const std::string& text) {
    std::ofstream out(file);
    return static_cast<bool>(out << text);
}

// What CannotActAsOtherUsers says as root of a new user namespace that maps
// only this process's own id, as `unshare -U -r` makes; "-" when it said
// nothing.
std::string SaidInANamespaceOfRootAlone(const std::vector<unsigned>& ids) {
    int ends[2];
    if (::pipe(ends) != 0) return "no pipe";
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ends[0]);
        std::string said;
        if (::unshare(CLONE_NEWUSER) != 0) {
            said = "no user namespace";
        } else if (!WriteFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1\n") ||
                   !WriteFile("/proc/self/setgroups", "deny") ||
                   !WriteFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1\n")) {
            said = "no id map";
        } else {
            said = CannotActAsOtherUsers(ids).value_or("-");
        }
        static_cast<void>(::write(ends[1], said.data(), said.size()));
        ::_exit(0);
    }
    ::close(ends[1]);
    std::string said;
    char buffer[512];
    for (ssize_t n; (n = ::read(ends[0], buffer, sizeof buffer)) > 0;) said.append(buffer, static_cast<std::size_t>(n));
    ::close(ends[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return said;
}

class OtherUserTest : public ::testing::Test {
protected:
    OtherUserTest() : ids_(UnusedIds(3)) {}
    void SetUp() override {
        if (ids_.size() < 3) GTEST_SKIP() << "the test needs 3 ids no user or group has";
        if (const auto why = CannotActAsOtherUsers(ids_)) GTEST_SKIP() << *why;
    }
    const std::vector<unsigned> ids_;
};

TEST_F(OtherUserTest, RootOfANamespaceThatMapsNoOtherIdSaysItCannot) {
    const std::string said = SaidInANamespaceOfRootAlone(ids_);
    EXPECT_EQ(said, "could not give a file to the unused id " + std::to_string(ids_[0]) + ": Invalid argument");
}

// A file two folders below one of mode 0700, as a test's file in a private
// temporary folder: the other user reads it only where the test names its
// folder for the user to reach, and the folder is not changed for it.
TEST_F(OtherUserTest, AFolderNamedToBeReachedIsReachedBelowAClosedOne) {
    const fs::path closed = MakeTestTempDir("k26_other_user_");
    const fs::path folder = closed / "test" / "files";
    fs::create_directories(folder);
    fs::permissions(closed, fs::perms::owner_all);
    fs::permissions(closed / "test", fs::perms::owner_all | fs::perms::others_exec);
    ASSERT_TRUE(WriteFile(folder / "note", "reached"));
    fs::permissions(folder / "note", fs::perms::owner_all | fs::perms::others_read);
    const OtherUser user{ids_[0], ids_[0], {}};
    const auto read = [&folder] {
        std::ifstream in(folder / "note");
        if (!in) return std::string("not read");
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    for (const bool named : {false, true}) {
        SCOPED_TRACE(named ? "named" : "not named");
        std::string failure;
        const auto got = RunAsUser(user, read, std::chrono::seconds(30), failure,
                                   named ? std::vector<fs::path>{folder} : std::vector<fs::path>{});
        ASSERT_TRUE(got.has_value()) << failure;
        EXPECT_EQ(*got, named ? "reached" : "not read");
    }
    // The folder is as it was, for everyone else.
    EXPECT_EQ(fs::status(closed).permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::directory_iterator(closed)->path(), closed / "test");
    fs::remove_all(closed);
}

}  // namespace
}  // namespace k26::test
