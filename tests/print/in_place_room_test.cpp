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
#include <optional>
#include <set>
#include <string>

#include "core/print/print_failure.h"
#include "file_entries.h"
#include "output_places.h"
#include "core/files/new_file_room.h"
#include "print/printer_object.h"
#include "print_fixture.h"
#include "core/files/user_file_testing.h"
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

// Writes `file` in pieces of a MiB until one fails: a disk that copies on
// write then still counts some room as free that no write can have.
void FillWithLargeWrites(const fs::path& file) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return;
    const std::string piece(std::size_t{1} << 20, 'f');
    while (::write(fd, piece.data(), piece.size()) > 0 || errno == EINTR) {
    }
    ::fsync(fd);
    ::close(fd);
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

    // Over an earlier file one block shorter than the content, as long, a
    // block long and longer, with no room left, a block, the content's data
    // blocks and one fewer, a block fewer than a new file of the content
    // takes, and that room: never a broken file. The content is the report,
    // or, to reach the maps of a file system that maps blocks one by one, a
    // file of `bytes` bytes; `fewer` tries only a block long earlier file at
    // the edge of the room.
    void ExpectNeverBroken(const std::string& size, SmallFileSystemKind kind, const std::string& cannot,
                           std::uintmax_t bytes = 0, bool fewer = false) {
        std::uintmax_t block = 0;
        {
            const SmallFileSystem disk(size, kind);
            if (!disk.Mounted()) GTEST_SKIP() << cannot;
            block = RoomOf(disk.Folder()).Block;
        }
        ASSERT_GT(block, 0u);
        const fs::path contentFile = bytes == 0 ? pdf_ : configDir_ / "content";
        if (bytes != 0) WriteBytes(contentFile, std::string(bytes, 'r'));
        const std::string content = ReadBytes(contentFile);
        bytes = content.size();
        const std::uintmax_t data = (bytes + block - 1) / block;
        const std::uintmax_t need = NewFileBlocks(bytes, block);
        ASSERT_GT(need, data) << "the content is too short to need a map of its blocks";
        std::set<std::uintmax_t> rooms = {0, 1, data - 1, data, need - 1, need};
        std::set<std::uintmax_t> earliers = {(data - 1) * block, bytes, block, bytes + 8 * block};
        if (fewer) {
            rooms = {data, need - 1, need};
            earliers = {block};
        }
        for (const std::uintmax_t earlierBytes : earliers) {
            for (const std::uintmax_t free : rooms) {
                SCOPED_TRACE("an earlier file of " + std::to_string(earlierBytes) + " bytes, " + std::to_string(free) +
                             " blocks of " + std::to_string(block) + " free for a content of " + std::to_string(bytes) +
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
                    WriteReportInto(name, contentFile);
                    printed = true;
                } catch (const PrintError& e) {
                    EXPECT_EQ(PrintFailureMessage(e.Failure()), FailedToPrintTo(name, NoSpace()));
                }
                const std::string now = ReadBytes(name);
                EXPECT_TRUE(now == (printed ? content : earlier))
                    << (printed ? "printed" : "refused") << ", and the file holds " << now.size()
                    << " bytes of neither the earlier file nor the content";
                EXPECT_TRUE(ReadBytes(second) == now) << "the second link holds another file";
                EXPECT_EQ(fs::hard_link_count(name), 2u);
                if (free >= need) {
                    EXPECT_TRUE(printed) << "refused with the room a new file of the content takes";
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

// 300 and 400 KiB need the double map of 1 KiB blocks; 66 MiB the triple.
TEST_F(InPlaceRoomTest, ContentsThatNeedTheDoubleAndTheTripleMapOfABlockMappingDisk) {
    const std::string cannot = "mounting an ext4 on a loop device needs root, mkfs.ext4 and a loop device";
    for (const std::uintmax_t kib : {300, 400}) {
        SCOPED_TRACE(std::to_string(kib) + " KiB");
        ExpectNeverBroken("2m", SmallFileSystemKind::WithoutReservation, cannot, kib * 1024);
    }
    SCOPED_TRACE("66 MiB");
    ExpectNeverBroken("80m", SmallFileSystemKind::WithoutReservation, cannot, std::uintmax_t{66} << 20, true);
}

TEST_F(InPlaceRoomTest, OnADiskThatCopiesOnWriteAFileIsNeverLeftBroken) {
    ExpectNeverBroken("128m", SmallFileSystemKind::CopyOnWrite, NoCopyOnWriteDisk());
}

// A disk that copies on write, filled until writes fail, may still count
// free room. A report printed over an earlier file of two links there, or
// over itself, comes out whole or is refused with the earlier file kept.
TEST_F(InPlaceRoomTest, OnADiskThatCopiesOnWriteAndTakesNoMoreWritesTheEarlierFileIsKept) {
    const std::string content = ReadBytes(pdf_);
    ASSERT_GT(content.size(), 90000u) << "a report shorter than the room such a disk may still count";
    for (const int language : {1, 2}) {
        for (const bool overItself : {false, true}) {
            SCOPED_TRACE(std::string(overItself ? "over itself" : "over an earlier file") +
                         (language == 2 ? ", in Chinese" : ", in English"));
            UseLanguage(language);
            const SmallFileSystem disk("128m", SmallFileSystemKind::CopyOnWrite);
            if (!disk.Mounted()) GTEST_SKIP() << NoCopyOnWriteDisk();
            const fs::path name = disk.Folder() / "report.pdf";
            const fs::path second = disk.Folder() / "second.pdf";
            const std::string earlier = overItself ? content : std::string(content.size() - 3000, 'e');
            WriteBytes(name, earlier);
            fs::create_hard_link(name, second);
            FillWithLargeWrites(disk.Folder() / "filler");
            PrintReportTo(name, kAllItems);
            const std::string now = ReadBytes(name);
            if (PrintState().PrintOk == -1) {
                EXPECT_TRUE(now == ReadBytes(pdf_)) << "printed, and the file holds another report";
            } else {
                EXPECT_TRUE(now == earlier) << "refused, and the earlier file is gone: " << now.size() << " bytes";
                const std::string said = services_.messages.texts().join(QStringLiteral("\n")).toStdString();
                EXPECT_EQ(said.find(InLanguage("only part", "一部分")), std::string::npos) << said;
            }
            EXPECT_TRUE(ReadBytes(second) == now) << "the second link holds another file";
        }
    }
}

// On a disk that copies on write the earlier file is written over only with
// a copy kept that shares its blocks: a write that fails after the first
// bytes went puts the copy back, and the box does not say the file is lost.
// Where no copy can be made (a folder that takes no file, not even an
// unnamed one), the file is not written over.
TEST_F(InPlaceRoomTest, OnADiskThatCopiesOnWriteAFailedWriteOverPutsTheEarlierFileBack) {
    for (const bool locked : {false, true}) {
        for (const int language : {1, 2}) {
            SCOPED_TRACE(std::string(locked ? "a folder that takes no file" : "a write that fails") +
                         (language == 2 ? ", in Chinese" : ", in English"));
            UseLanguage(language);
            const SmallFileSystem disk("128m", SmallFileSystemKind::CopyOnWrite);
            if (!disk.Mounted()) GTEST_SKIP() << NoCopyOnWriteDisk();
            const fs::path folder = disk.Folder() / "shared";
            fs::create_directories(folder);
            const fs::path name = folder / "report.pdf";
            const fs::path second = folder / "second.pdf";
            const std::string earlier(200000, 'e');
            WriteBytes(name, earlier);
            fs::create_hard_link(name, second);
            int writes = 0;
            SetFileStepHook([&](const FileStepAt& at) {
                return at.InPlace && at.Step == FileStep::Write && ++writes == 2 ? ENOSPC : 0;
            });
            std::optional<LockedFolder> lock;
            if (locked) lock.emplace(folder);
            if (lock && !lock->Locked()) GTEST_SKIP() << lock->WhyNotLocked();
            PrintReportTo(name, kAllItems);
            SetFileStepHook({});
            EXPECT_TRUE(ReadBytes(name) == earlier) << "the earlier file is not as it was";
            EXPECT_TRUE(ReadBytes(second) == earlier);
            ExpectFailureReported(name, locked ? InLanguage("its file system cannot promise the room for writing the "
                                                            "file over, and no copy of it could be kept to put back",
                                                            "其文件系统不能保证改写该文件所需的空间，且无法保留其副本以便恢复")
                                               : NoSpace());
            if (!locked) {
                EXPECT_EQ(writes, 2) << "not written over";
            }
        }
    }
}

}  // namespace
}  // namespace k26::test
