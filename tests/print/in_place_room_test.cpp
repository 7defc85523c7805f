// Writing a report over an earlier file of two links in place, on a disk
// left with little room: an ext4 that maps its files block by block and
// reserves no room for them, and a btrfs, which writes a file's new bytes
// beside its old ones. Whatever the earlier file's size and the room left,
// both names hold either the whole earlier file or the whole report after
// the job; a refused job says that the disk is full; with the room a new
// file of the report takes, the report is printed.
#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>

#include "core/print/print_failure.h"
#include "file_entries.h"
#include "output_places.h"
#include "print/new_file_room.h"
#include "print/output_file.h"
#include "print/printer_object.h"
#include "print_fixture.h"
#include "support/run_program.h"
#include "support/small_file_system.h"

namespace k26::test {
namespace {

namespace fs = std::filesystem;

// The blocks left to a user on the file system of `folder` once everything
// written is on it, and their size; no size where it cannot be seen.
struct Room {
    std::uintmax_t Free = 0;
    std::uintmax_t Block = 0;
};

Room RoomOf(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return {};
    ::syncfs(fd);
    struct statvfs room {};
    const bool seen = ::fstatvfs(fd, &room) == 0;
    ::close(fd);
    return seen ? Room{room.f_bavail, room.f_frsize} : Room{};
}

// Fills the disk of `folder` until `free` blocks are left: a filler takes
// them all and gives blocks back from its end, and small files take those
// given back beyond (a map of the filler's that went with them). Whether
// the room came out so.
bool LeaveFree(const fs::path& folder, std::uintmax_t free) {
    const fs::path filler = folder / "filler";
    FillUp(filler);
    for (int round = 0; round < 200; ++round) {
        const Room room = RoomOf(folder);
        if (room.Block == 0) return false;
        if (room.Free == free) return true;
        if (room.Free < free) {
            const std::uintmax_t size = fs::file_size(filler);
            const std::uintmax_t less = (free - room.Free) * room.Block;
            if (less > size) return false;
            fs::resize_file(filler, size - less);
        } else {
            // Twelve blocks at most, which a file's inode names itself.
            const std::uintmax_t blocks = std::min<std::uintmax_t>(room.Free - free, 12);
            WriteBytes(folder / ("pad" + std::to_string(round)), std::string(blocks * room.Block, 'p'));
        }
    }
    return false;
}

// Why a btrfs cannot be mounted here.
std::string NoCopyOnWriteDisk() {
    if (::geteuid() != 0) return "mounting a btrfs on a loop device needs root";
    if (!ProgramOnPath("mkfs.btrfs")) return "the system has no mkfs.btrfs";
    return "the kernel mounts no btrfs here, or no loop device is free";
}

class InPlaceRoomTest : public PrintTest {
protected:
    // The report, printed once: what every job writes over the earlier
    // file, long enough for blocks of 4 KiB to need a map.
    InPlaceRoomTest() {
        FillAllChannels();
        PrintItems(kAllItems);
        report_ = ReadBytes(pdf_);
    }

    // Over an earlier file one block shorter than the report, as long, a
    // block long and longer, with no room left, a block, the report's data
    // blocks and one fewer, a block fewer than a new file of the report
    // takes, and that room: never a broken file.
    void ExpectNeverBroken(const std::string& size, SmallFileSystemKind kind, const std::string& cannot) {
        std::uintmax_t block = 0;
        {
            const SmallFileSystem disk(size, kind);
            if (!disk.Mounted()) GTEST_SKIP() << cannot;
            block = RoomOf(disk.Folder()).Block;
        }
        ASSERT_GT(block, 0u);
        const std::uintmax_t bytes = report_.size();
        const std::uintmax_t data = (bytes + block - 1) / block;
        const std::uintmax_t need = NewFileBlocks(bytes, block);
        ASSERT_GT(need, data) << "the report is too short to need a map of its blocks";
        const std::set<std::uintmax_t> rooms = {0, 1, data - 1, data, need - 1, need};
        for (const std::uintmax_t earlierBytes : {(data - 1) * block, bytes, std::uintmax_t{100}, bytes + 8 * block}) {
            for (const std::uintmax_t free : rooms) {
                SCOPED_TRACE("an earlier file of " + std::to_string(earlierBytes) + " bytes, " + std::to_string(free) +
                             " blocks of " + std::to_string(block) + " free for a report of " + std::to_string(bytes) +
                             " bytes (" + std::to_string(data) + " data blocks, " + std::to_string(need) +
                             " as a new file)");
                const SmallFileSystem disk(size, kind);
                ASSERT_TRUE(disk.Mounted());
                const fs::path name = disk.Folder() / "report.pdf";
                const fs::path second = disk.Folder() / "second.pdf";
                const std::string earlier(earlierBytes, 'e');
                WriteBytes(name, earlier);
                fs::create_hard_link(name, second);
                ASSERT_TRUE(LeaveFree(disk.Folder(), free)) << "the disk was not left with that room";

                bool printed = false;
                try {
                    OutputFile output(name);
                    output.Commit(pdf_);
                    printed = true;
                } catch (const PrintError& e) {
                    EXPECT_EQ(PrintFailureMessage(e.Failure()), FailedToPrintTo(name, NoSpace()));
                }
                const std::string now = ReadBytes(name);
                EXPECT_TRUE(now == (printed ? report_ : earlier))
                    << (printed ? "printed" : "refused") << ", and the file holds " << now.size()
                    << " bytes of neither the earlier file nor the report";
                EXPECT_TRUE(ReadBytes(second) == now) << "the second link holds another file";
                EXPECT_EQ(fs::hard_link_count(name), 2u);
                if (free >= need) {
                    EXPECT_TRUE(printed) << "refused with the room a new file of the report takes";
                }
            }
        }
    }

    std::string report_;
};

TEST_F(InPlaceRoomTest, OnADiskThatMapsBlocksAndReservesNoneAFileIsNeverLeftBroken) {
    ExpectNeverBroken("2m", SmallFileSystemKind::WithoutReservation,
                      "mounting an ext4 on a loop device needs root, mkfs.ext4 and a loop device");
}

TEST_F(InPlaceRoomTest, OnADiskThatCopiesOnWriteAFileIsNeverLeftBroken) {
    ExpectNeverBroken("128m", SmallFileSystemKind::CopyOnWrite, NoCopyOnWriteDisk());
}

}  // namespace
}  // namespace k26::test
