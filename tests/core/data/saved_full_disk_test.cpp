// Saving onto a full ext4 without extents (a file system that can reserve
// no room for a file), with the free room swept block by block across what
// the save needs: the user's own files (replaced by new files), files with
// a second name (written over in place) and earlier files of one block
// that grow in place. Each save is either done (every file new) or
// refused with "file error." and the reason (every file as it was); never
// a pair of which one is new, a file written in part, or a file left
// beside them. A save done with some room is done with more.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tests/core/data_fixture.h"
#include "tests/core/saved_files.h"
#include "tests/support/file_looks.h"
#include "tests/support/small_file_system.h"

namespace k26::test {
namespace {

namespace fs = std::filesystem;

struct FullCase {
    const char* name;
    bool secondNames;
    SavedSizes sizes;
};

// Writes `file` until the disk takes no more, then cuts `free` blocks of
// 1 KiB off it again; the blocks then free.
std::uintmax_t FillUpLeaving(const fs::path& file, int free) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return 0;
    const std::string piece(65536, 'f');
    for (std::size_t size : {std::size_t{65536}, std::size_t{1024}}) {
        while (::write(fd, piece.data(), size) == static_cast<ssize_t>(size)) {
        }
    }
    ::fsync(fd);
    struct stat status {};
    ::fstat(fd, &status);
    ::ftruncate(fd, std::max<off_t>(status.st_size - static_cast<off_t>(free) * 1024, 0));
    ::fsync(fd);
    ::close(fd);
    struct statvfs room {};
    return ::statvfs(file.parent_path().c_str(), &room) == 0 ? room.f_bavail : 0;
}

TEST_P(SavedFileTest, AFullDiskWithoutReservationSavesOrRefusesButNeverBreaksTheFiles) {
    const FullCase cases[] = {
        {"the user's own files: replaced", false, {203, false}},
        {"files with a second name: written over in place", true, {203, false}},
        {"earlier files of one block with a second name: grown in place", true, {203, true}},
    };
    for (const FullCase& c : cases) {
        SCOPED_TRACE(c.name);
        SmallFileSystem disk("1m", SmallFileSystemKind::WithoutReservation);
        if (!disk.Mounted()) {
            GTEST_SKIP() << "mounting an ext4 on a loop device needs root, mkfs.ext4 and a loop device";
        }
        const SavedFiles files(GetParam(), disk.Folder(), c.sizes);
        const fs::path filler = disk.Folder() / "filler";
        bool refused = false;
        int savedInARow = 0;
        std::optional<std::uintmax_t> savedWith;
        for (int free = 0; savedInARow < 3; ++free) {
            ASSERT_LT(free, 80) << "not saved with 80 blocks free";
            fs::remove(filler);
            files.PlaceEarlier(c.secondNames);
            const std::uintmax_t blocks = FillUpLeaving(filler, free);
            SCOPED_TRACE(std::to_string(blocks) + " blocks free");
            const auto names = NamesIn(disk.Folder());

            const std::string said = files.Save(ui_);
            const std::vector<Holds> now = files.Now(true);
            if (said.empty()) {
                ++savedInARow;
                if (!savedWith || blocks < *savedWith) savedWith = blocks;
                EXPECT_EQ(Describe(files, now), Describe(files, std::vector(now.size(), Holds::New)));
            } else {
                savedInARow = 0;
                refused = true;
                if (savedWith) {
                    EXPECT_LE(blocks, *savedWith) << "refused with more room than a save took";
                }
                EXPECT_EQ(Describe(files, now), Describe(files, std::vector(now.size(), Holds::Earlier)));
                if (GetParam() == Saved::DataPair || GetParam() == Saved::BookFile) {
                    EXPECT_EQ(said.rfind("file error.\n", 0), 0u) << said;
                    EXPECT_NE(said.find("(No space left on device): "), std::string::npos) << said;
                } else {
                    EXPECT_EQ(said, "not written");
                }
            }
            if (c.secondNames) {
                for (const fs::path& file : files.Files()) {
                    EXPECT_EQ(ReadBytes(SavedFiles::SecondName(file).string()), ReadBytes(file.string()));
                }
            }
            EXPECT_EQ(NamesIn(disk.Folder()), names) << "a file was left beside the saved ones";
        }
        EXPECT_TRUE(refused) << "the disk was never full enough to refuse the save";
    }
}

}  // namespace
}  // namespace k26::test
