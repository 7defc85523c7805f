// Printing over a file that is there already: a regular file, a symbolic
// link to one (beside it or from another folder), a dangling link, a name
// nothing has yet. A job that fails (a full disk, a full temporary folder)
// leaves the earlier file byte for byte and the link as it was, and nothing
// beside them. A job with room replaces the earlier file in one step: a
// program that had it open still reads the earlier report whole, the new
// file has the earlier one's mode, and the link stays the same link.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include "output_places.h"
#include "print/pdf_file_check.h"
#include "print_fixture.h"
#include "support/small_file_system.h"

namespace k26::test {
namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

unsigned Mode(const fs::path& file) {
    struct stat status {};
    return ::stat(file.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

// Every entry of `folder` by name: a link by its text, a file by its mode,
// size and a digest of its bytes, so that a difference reads short.
std::map<std::string, std::string> Entries(const fs::path& folder) {
    std::map<std::string, std::string> entries;
    for (const auto& e : fs::directory_iterator(folder)) {
        std::ostringstream seen;
        if (e.is_symlink()) {
            seen << "link to " << fs::read_symlink(e.path()).string();
        } else {
            const std::string bytes = ReadBytes(e.path());
            seen << "mode " << std::oct << Mode(e.path()) << std::dec << ", " << bytes.size() << " bytes, digest "
                 << std::hash<std::string>{}(bytes);
        }
        entries[e.path().filename().string()] = seen.str();
    }
    return entries;
}

// What the output name is.
enum class Named { File, LinkBeside, LinkFromElsewhere, DanglingLink, NewName };

// The umask while it lives.
// Fills the disk `diskFolder` lies on, or else a small temporary folder of
// its own that `temporary` then holds.
void FillUpOneOf(bool diskFull, const fs::path& diskFolder, std::optional<SmallFileSystem>& temporary) {
    if (diskFull) {
        FillUp(diskFolder / "filler");
    } else {
        temporary.emplace("64k");
        FillUp(temporary->Folder() / "filler");
    }
}

class UmaskSet {
public:
    explicit UmaskSet(mode_t mask) : previous_(::umask(mask)) {}
    ~UmaskSet() { ::umask(previous_); }

private:
    mode_t previous_;
};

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

    // The job was reported as failed.
    void ExpectReported(const fs::path& name) {
        ExpectFailureReported(name);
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
            ExpectReported(name);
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
    if (!locked.Locked()) GTEST_SKIP() << "the file system does not lock folders";
    const auto before = Entries(folder);

    for (const bool diskFull : {true, false}) {
        for (const fs::path& name : {target, link}) {
            SCOPED_TRACE(name.string() + (diskFull ? ", the disk full" : ", the temporary folder full"));
            std::optional<SmallFileSystem> temporary;
            // The filler lies beside the locked folder, so that it can go.
            FillUpOneOf(diskFull, disk.Folder(), temporary);
            PrintTo(name, temporary ? std::optional(temporary->Folder()) : std::nullopt);
            fs::remove(disk.Folder() / "filler");
            ExpectReported(name);
            EXPECT_EQ(Entries(folder), before);
            ExpectEarlier(target);
        }
    }
    {
        SCOPED_TRACE("a new name");
        PrintTo(folder / "new.pdf");
        ExpectReported(folder / "new.pdf");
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

}  // namespace
}  // namespace k26::test
