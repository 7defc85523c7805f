// Printing over a file that is there already: a regular file, a symbolic
// link to one (beside it or from another folder), a dangling link, a name
// nothing has yet. A job that fails (a full disk, a full temporary folder)
// leaves the earlier file byte for byte and the link as it was, and nothing
// beside them. A job with room replaces the earlier file in one step: a
// program that had it open still reads the earlier report whole, the new
// file has the earlier one's mode, and the link stays the same link.
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "file_entries.h"
#include "output_places.h"
#include "print/pdf_file_check.h"
#include "print_fixture.h"
#include "support/small_file_system.h"

namespace k26::test {
namespace {

namespace fs = std::filesystem;

// What the output name is.
enum class Named { File, LinkBeside, LinkFromElsewhere, DanglingLink, NewName };

class ReplacedFilePrintTest : public PrintTest {
protected:
    // An earlier report of the user's, in a file of an unusual mode.
    static constexpr unsigned kEarlierMode = 0604;

    ReplacedFilePrintTest() {
        fs::create_directories(ownTemporary_);
        PrintItems({kPrintDtmf});
        earlier_ = ReadBytes(pdf_);
    }

    // The earlier report at `target`, and the output name of `named` for
    // it: the target itself, or a link made to it (in `elsewhere` for a
    // link from another folder).
    fs::path Place(Named named, const fs::path& target, const fs::path& elsewhere) const {
        if (named != Named::DanglingLink && named != Named::NewName) {
            WriteBytes(target, earlier_);
            fs::permissions(target, static_cast<fs::perms>(kEarlierMode));
        }
        const fs::path beside = target.parent_path() / "link.pdf";
        switch (named) {
            case Named::LinkBeside:
            case Named::DanglingLink:
                fs::create_symlink(target.filename(), beside);
                return beside;
            case Named::LinkFromElsewhere:
                fs::create_symlink(target, elsewhere / "link.pdf");
                return elsewhere / "link.pdf";
            case Named::File:
            case Named::NewName:
                break;
        }
        return target;
    }

    // A whole report to `name`, the system's temporary folder `temporary`
    // (by default one of the test's own, which every job leaves empty).
    void PrintTo(const fs::path& name, const std::optional<fs::path>& temporary = std::nullopt) {
        const TemporaryFolderAt during(temporary.value_or(ownTemporary_));
        PrintReportTo(name, kAllItems);
    }

    // The job was reported as failed for `why`.
    void ExpectReported(const fs::path& name, const std::string& why) {
        ExpectFailureReported(name, why);
        EXPECT_TRUE(fs::is_empty(ownTemporary_));
    }
    // `file` holds the earlier report byte for byte.
    void ExpectEarlier(const fs::path& file) const {
        const std::string bytes = ReadBytes(file);
        EXPECT_TRUE(bytes == earlier_) << "the earlier report is gone: " << bytes.size() << " bytes of "
                                       << earlier_.size() << " left";
    }
    // The job was printed, and `file` holds the whole report.
    void ExpectPrinted(const fs::path& file) {
        EXPECT_EQ(PrintState().PrintOk, -1);
        EXPECT_TRUE(services_.messages.asked.empty());
        EXPECT_TRUE(fs::is_empty(ownTemporary_));
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
        EXPECT_TRUE(PdfFileIsWhole(file));
        const PdfInfo info = ReadPdfInfo(file);
        EXPECT_TRUE(info.Readable);
        EXPECT_GE(info.Pages, 8);
    }

    const fs::path ownTemporary_ = configDir_ / "tmp";
    std::string earlier_;
};

const char* NameOf(Named named) {
    switch (named) {
        case Named::File: return "a file";
        case Named::LinkBeside: return "a link beside its target";
        case Named::LinkFromElsewhere: return "a link from another folder";
        case Named::DanglingLink: return "a dangling link";
        case Named::NewName: return "a new name";
    }
    return "";
}

constexpr Named kEveryName[] = {Named::File, Named::LinkBeside, Named::LinkFromElsewhere, Named::DanglingLink,
                                Named::NewName};

TEST_F(ReplacedFilePrintTest, AJobThatFailsLeavesTheEarlierFileAndItsLinkAsTheyWere) {
    for (const bool diskFull : {true, false}) {
        for (const Named named : kEveryName) {
            SCOPED_TRACE(std::string(NameOf(named)) + (diskFull ? ", the disk full" : ", the temporary folder full"));
            // The target's disk; the link from elsewhere lives on another.
            SmallFileSystem disk("64k");
            if (!disk.Mounted()) GTEST_SKIP() << "mounting a tmpfs needs root";
            const fs::path elsewhere = configDir_ / "elsewhere";
            fs::remove_all(elsewhere);
            fs::create_directories(elsewhere);
            const fs::path name = Place(named, disk.Folder() / "report.pdf", elsewhere);

            std::optional<SmallFileSystem> temporary;
            FillUpOneOf(diskFull, disk.Folder(), temporary);
            const auto onDisk = Entries(disk.Folder());
            const auto inElsewhere = Entries(elsewhere);
            const auto inTemporary = temporary ? Entries(temporary->Folder()) : decltype(onDisk){};

            PrintTo(name, temporary ? std::optional(temporary->Folder()) : std::nullopt);
            ExpectReported(name, temporary ? NoSpaceInTemporaryFolder(temporary->Folder()) : NoSpace());
            EXPECT_EQ(Entries(disk.Folder()), onDisk);
            EXPECT_EQ(Entries(elsewhere), inElsewhere);
            if (temporary) {
                EXPECT_EQ(Entries(temporary->Folder()), inTemporary);
            }
            if (named != Named::DanglingLink && named != Named::NewName) {
                ExpectEarlier(disk.Folder() / "report.pdf");
            }
        }
    }
}

TEST_F(ReplacedFilePrintTest, AJobWithRoomReplacesTheEarlierFileInOneStepAndKeepsTheLink) {
    // A new file gets 0666 less the umask.
    const UmaskSet mask(027);
    for (const Named named : kEveryName) {
        SCOPED_TRACE(NameOf(named));
        const bool earlier = named != Named::DanglingLink && named != Named::NewName;
        // The link from elsewhere lives on a full disk: the new file goes
        // beside the target, where there is room.
        SmallFileSystem full("8k");
        if (!full.Mounted()) GTEST_SKIP() << "mounting a tmpfs needs root";
        const fs::path room = configDir_ / "room";
        fs::remove_all(room);
        fs::create_directories(room);
        const fs::path target = room / "report.pdf";
        const fs::path name = Place(named, target, full.Folder());
        FillUp(full.Folder() / "filler");
        const auto onFullDisk = Entries(full.Folder());
        auto inRoom = Entries(room);
        const std::string link = fs::is_symlink(name) ? fs::read_symlink(name).string() : "";
        // A program that shows the earlier report has it open.
        const int reader = earlier ? ::open(target.c_str(), O_RDONLY | O_CLOEXEC) : -1;

        PrintTo(name);
        ExpectPrinted(target);
        EXPECT_EQ(Mode(target), earlier ? kEarlierMode : 0640u);
        if (!link.empty()) {
            EXPECT_TRUE(fs::is_symlink(name));
            EXPECT_EQ(fs::read_symlink(name).string(), link);
        }
        inRoom.erase("report.pdf");
        auto nowInRoom = Entries(room);
        EXPECT_EQ(nowInRoom.erase("report.pdf"), 1u);
        EXPECT_EQ(nowInRoom, inRoom) << "something else was left beside the report";
        EXPECT_EQ(Entries(full.Folder()), onFullDisk);
        if (reader >= 0) {
            std::string held(earlier_.size() + 1, '\0');
            const ssize_t got = ::pread(reader, held.data(), held.size(), 0);
            ::close(reader);
            held.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
            EXPECT_TRUE(held == earlier_) << "the earlier report was overwritten in place (" << held.size()
                                          << " bytes read)";
        }
    }
}

// A folder that takes no new file: a file in it that takes writes is still
// printed to, but written over only once the report is whole and the disk
// has room for it.
TEST_F(ReplacedFilePrintTest, AFileInAFolderThatTakesNoNewFileIsWrittenOnlyOnceTheReportIsWhole) {
    SmallFileSystem disk("4m");
    if (!disk.Mounted()) GTEST_SKIP() << "mounting a tmpfs needs root";
    const fs::path folder = disk.Folder() / "locked";
    fs::create_directories(folder);
    const fs::path target = folder / "report.pdf";
    const fs::path link = Place(Named::LinkBeside, target, folder);
    const LockedFolder locked(folder);
    if (!locked.Locked()) GTEST_SKIP() << locked.WhyNotLocked();
    const auto before = Entries(folder);

    for (const bool diskFull : {true, false}) {
        for (const fs::path& name : {target, link}) {
            SCOPED_TRACE(name.string() + (diskFull ? ", the disk full" : ", the temporary folder full"));
            std::optional<SmallFileSystem> temporary;
            // The filler lies beside the locked folder, so that it can go.
            FillUpOneOf(diskFull, disk.Folder(), temporary);
            PrintTo(name, temporary ? std::optional(temporary->Folder()) : std::nullopt);
            fs::remove(disk.Folder() / "filler");
            ExpectReported(name, temporary ? NoSpaceInTemporaryFolder(temporary->Folder()) : NoSpace());
            EXPECT_EQ(Entries(folder), before);
            ExpectEarlier(target);
        }
    }
    {
        SCOPED_TRACE("a new name");
        PrintTo(folder / "new.pdf");
        ExpectReported(folder / "new.pdf", "Operation not permitted");
        EXPECT_EQ(Entries(folder), before);
    }
    {
        SCOPED_TRACE("with room");
        PrintTo(link);
        ExpectPrinted(target);
        EXPECT_EQ(Mode(target), kEarlierMode);
        EXPECT_TRUE(fs::is_symlink(link));
        auto now = Entries(folder);
        EXPECT_EQ(now.size(), before.size());
        EXPECT_EQ(now["link.pdf"], before.at("link.pdf"));
    }
}

// A file that cannot be renamed over: one mounted over its name (as a
// system puts a file into a container), or one in a folder that keeps
// every name it holds. It is written over in place; the file made beside
// it for the rename goes again, or is never made.
TEST_F(ReplacedFilePrintTest, AFileThatTakesNoRenameIsWrittenOverInPlace) {
    SmallFileSystem disk("4m");
    if (!disk.Mounted()) GTEST_SKIP() << "mounting a tmpfs needs root";
    {
        SCOPED_TRACE("a file mounted over its name");
        const fs::path folder = disk.Folder() / "mounted";
        fs::create_directories(folder);
        const fs::path source = disk.Folder() / "source.pdf";
        const fs::path name = folder / "report.pdf";
        Place(Named::File, source, folder);
        WriteBytes(name, "");
        // In the process's own mount namespace, as the disk is: it goes
        // with the process.
        ASSERT_EQ(::mount(source.c_str(), name.c_str(), nullptr, MS_BIND, nullptr), 0) << std::strerror(errno);
        const auto before = Entries(folder);
        PrintTo(name);
        ExpectPrinted(name);
        EXPECT_EQ(Mode(name), kEarlierMode);
        EXPECT_EQ(Entries(folder).size(), before.size()) << "something was left beside the report";
        EXPECT_EQ(::umount(name.c_str()), 0) << std::strerror(errno);
        EXPECT_TRUE(PdfFileIsWhole(source)) << "the mounted file did not get the report";
        EXPECT_EQ(ReadBytes(name), "");
    }
    {
        SCOPED_TRACE("a folder that keeps its names");
        const fs::path folder = disk.Folder() / "kept";
        fs::create_directories(folder);
        const fs::path name = Place(Named::LinkBeside, folder / "report.pdf", folder);
        const LockedFolder locked(folder, FolderLock::AppendOnly);
        if (!locked.Locked()) GTEST_SKIP() << locked.WhyNotLocked();
        const auto before = Entries(folder);
        PrintTo(folder / "new.pdf");
        ExpectReported(folder / "new.pdf", "Operation not permitted");
        EXPECT_EQ(Entries(folder), before);
        PrintTo(name);
        ExpectPrinted(folder / "report.pdf");
        EXPECT_TRUE(fs::is_symlink(name));
        auto now = Entries(folder);
        EXPECT_EQ(now.size(), before.size()) << "something was left beside the report";
        EXPECT_EQ(now["link.pdf"], before.at("link.pdf"));
    }
}

// A file system that cannot reserve room for a file: the free room is
// counted before the earlier file is written over, and a job that would
// not fit is refused with the earlier file as it was.
TEST_F(ReplacedFilePrintTest, WhereNoRoomCanBeReservedTheFreeRoomIsCountedFirst) {
    SmallFileSystem disk("2m", SmallFileSystemKind::WithoutReservation);
    if (!disk.Mounted()) GTEST_SKIP() << "mounting an ext4 on a loop device needs root, mkfs.ext4 and a loop device";
    // A second link makes the job write over the file in place.
    const fs::path name = disk.Folder() / "report.pdf";
    const fs::path second = disk.Folder() / "second.pdf";
    Place(Named::File, name, disk.Folder());
    fs::create_hard_link(name, second);
    for (const bool diskFull : {true, false}) {
        SCOPED_TRACE(diskFull ? "the disk full" : "with room");
        if (diskFull) FillUp(disk.Folder() / "filler");
        const auto before = Entries(disk.Folder());
        PrintTo(name);
        if (diskFull) {
            ExpectReported(name, NoSpace());
            EXPECT_EQ(Entries(disk.Folder()), before);
            ExpectEarlier(name);
            fs::remove(disk.Folder() / "filler");
            continue;
        }
        ExpectPrinted(name);
        EXPECT_EQ(fs::hard_link_count(name), 2u);
        EXPECT_TRUE(ReadBytes(second) == ReadBytes(name));
    }
}

}  // namespace
}  // namespace k26::test
