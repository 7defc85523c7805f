// The tests' small file systems go with the process that mounted them,
// however it ends: a test killed by a time limit leaves no mount behind and
// no loop device taken, and its mounts never show to other processes.
#include "tests/support/small_file_system.h"

#include <fcntl.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

namespace k26::test {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Whether a loop device of the machine has a file in `folder` as its image.
bool LoopDeviceIn(const fs::path& folder) {
    const std::string within = folder.string() + "/";
    std::error_code ec;
    for (const auto& block : fs::directory_iterator("/sys/block", ec)) {
        const std::string backing = ReadAll(block.path() / "loop" / "backing_file");
        if (backing.compare(0, within.size(), within) == 0) return true;
    }
    return false;
}

// Whether the process `pid` sees anything mounted on `folder`.
bool SeesAMountOn(pid_t pid, const fs::path& folder) {
    // mountinfo writes a blank, a tab, a newline and a backslash in octal.
    std::string point;
    for (const char c : folder.string()) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\\') {
            const char octal[] = {'\\', static_cast<char>('0' + ((c >> 6) & 7)), static_cast<char>('0' + ((c >> 3) & 7)),
                                  static_cast<char>('0' + (c & 7)), 0};
            point += octal;
        } else {
            point += c;
        }
    }
    return ReadAll("/proc/" + std::to_string(pid) + "/mountinfo").find(" " + point + " ") != std::string::npos;
}

TEST(SmallFileSystem, AKilledProcessLeavesNoMountAndNoLoopDevice) {
    {
        const SmallFileSystem probe("1m", SmallFileSystemKind::WithoutReservation);
        if (!probe.Mounted())
            GTEST_SKIP() << "mounting an ext4 on a loop device needs root, mkfs.ext4 and a loop device";
    }
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Mounted, named to the parent, then held until killed.
        ::close(ends[0]);
        const SmallFileSystem tmpfs("64k");
        const SmallFileSystem ext4("1m", SmallFileSystemKind::WithoutReservation);
        const std::string folders = tmpfs.Mounted() && ext4.Mounted()
                                        ? fs::canonical(tmpfs.Folder()).string() + "\n" +
                                              fs::canonical(ext4.Folder()).string() + "\n"
                                        : "!\n";
        static_cast<void>(::write(ends[1], folders.data(), folders.size()));
        ::close(ends[1]);
        for (;;) ::pause();
    }
    ::close(ends[1]);
    std::string said;
    char buffer[4096];
    for (ssize_t n; (n = ::read(ends[0], buffer, sizeof buffer)) > 0;) said.append(buffer, static_cast<std::size_t>(n));
    ::close(ends[0]);
    const std::size_t end = said.find('\n');
    const fs::path tmpfs = said.substr(0, end);
    const fs::path ext4 = end == std::string::npos ? "" : said.substr(end + 1, said.size() - end - 2);
    // The disk's own folder, which holds its image.
    const fs::path disk = ext4.parent_path();
    const bool mounted = !ext4.empty() && SeesAMountOn(child, tmpfs) && SeesAMountOn(child, ext4) &&
                         LoopDeviceIn(disk);
    // Never seen by the process that started the tests.
    const bool shown = SeesAMountOn(::getppid(), tmpfs) || SeesAMountOn(::getppid(), ext4);

    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(mounted) << "the child did not mount both: " << said;
    EXPECT_FALSE(shown) << "the child's mounts showed outside it";
    // The loop device is let go once the file system is gone.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (LoopDeviceIn(disk) && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(LoopDeviceIn(disk)) << "a loop device still holds an image in " << disk;
    EXPECT_FALSE(SeesAMountOn(::getpid(), tmpfs) || SeesAMountOn(::getppid(), tmpfs));
    EXPECT_FALSE(SeesAMountOn(::getpid(), ext4) || SeesAMountOn(::getppid(), ext4));
    std::error_code ec;
    fs::remove_all(tmpfs.parent_path(), ec);
    fs::remove_all(ext4.parent_path(), ec);
}

// A file system still in use when it goes (a file open on it) cannot be
// unmounted: the test fails, and the folder is let go all the same.
TEST(SmallFileSystem, AnUnmountThatFailsFailsTheTest) {
    {
        const SmallFileSystem probe("64k");
        if (!probe.Mounted()) GTEST_SKIP() << "mounting a tmpfs needs root";
    }
    int held = -1;
    fs::path folder;
    EXPECT_NONFATAL_FAILURE(
        {
            const SmallFileSystem small("64k");
            folder = fs::canonical(small.Folder());
            held = ::open(small.Path("held").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        },
        "could not unmount");
    EXPECT_GE(held, 0);
    EXPECT_FALSE(SeesAMountOn(::getpid(), folder));
    if (held >= 0) ::close(held);
}

}  // namespace
}  // namespace k26::test
