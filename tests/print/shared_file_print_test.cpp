// Printing over a file that is not simply the user's own, as a user other
// than root: another user's writable file in a folder of the sticky kind, a
// file of a group the user shares with others, a file with a second link, a
// file with an access list and an attribute. Each is written over in place,
// so that its owner, group, mode, links and attributes stay. A job that
// fails (a full disk, a full temporary folder) leaves the earlier file byte
// for byte and nothing beside it, and says which file and why. The user's
// own plain file is still replaced in one step.
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "file_entries.h"
#include "output_places.h"
#include "print/pdf_file_check.h"
#include "print_fixture.h"
#include "support/file_looks.h"
#include "support/other_user.h"
#include "support/small_file_system.h"

namespace k26::test {
namespace {

namespace fs = std::filesystem;

enum class Earlier { OthersInStickyFolder, GroupShared, TwoLinks, WithAttributes, OwnPlain };

const char* NameOf(Earlier earlier) {
    switch (earlier) {
        case Earlier::OthersInStickyFolder: return "another user's file in a sticky folder";
        case Earlier::GroupShared: return "a file of a shared group";
        case Earlier::TwoLinks: return "a file with a second link";
        case Earlier::WithAttributes: return "a file with an access list and an attribute";
        case Earlier::OwnPlain: return "the user's own plain file";
    }
    return "";
}

enum class Job { WithRoom, DiskFull, TemporaryFolderFull };

std::string Attribute(const fs::path& file, const char* name) {
    std::string value(256, '\0');
    const ssize_t n = ::getxattr(file.c_str(), name, value.data(), value.size());
    return n < 0 ? std::string() : value.substr(0, static_cast<std::size_t>(n));
}

// An access list that also lets user `reader` read the file: the owner's,
// the group's and the others' entries of `mode`, the user's, and the mask.
std::string AccessList(unsigned mode, uid_t reader) {
    std::string list;
    const auto put = [&list](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) list += static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    const std::uint32_t none = 0xFFFFFFFF;
    put(2, 4);  // the format's version
    const std::uint32_t entries[][3] = {
        {0x01, (mode >> 6) & 7, none},  // owner
        {0x02, 4, reader},              // the named user: read
        {0x04, (mode >> 3) & 7, none},  // group
        {0x10, 4 | ((mode >> 3) & 7), none},  // mask
        {0x20, mode & 7, none},         // others
    };
    for (const auto& e : entries) {
        put(e[0], 2);
        put(e[1], 2);
        put(e[2], 4);
    }
    return list;
}

class SharedFilePrintTest : public PrintTest {
protected:
    SharedFilePrintTest() {
        PrintItems({kPrintDtmf});
        earlier_ = ReadBytes(pdf_);
        ids_ = UnusedIds(3);
        if (ids_.size() == 3) {
            printing_ = {ids_[0], ids_[0], {ids_[2]}};
            other_ = ids_[1];
            shared_ = ids_[2];
        }
    }

    // `path` given to `owner` and `group`, with `mode`.
    static ::testing::AssertionResult Own(const fs::path& path, uid_t owner, gid_t group, unsigned mode) {
        if (::chown(path.c_str(), owner, group) != 0)
            return ::testing::AssertionFailure() << "cannot give " << path << " to " << owner << ":" << group << ": "
                                                 << std::strerror(errno);
        if (::chmod(path.c_str(), mode) != 0)
            return ::testing::AssertionFailure() << "cannot set the mode of " << path << ": " << std::strerror(errno);
        return ::testing::AssertionSuccess();
    }

    // The earlier report at `file`, given to `owner` and `group` with `mode`.
    ::testing::AssertionResult PlaceEarlier(const fs::path& file, uid_t owner, gid_t group, unsigned mode) const {
        WriteBytes(file, earlier_);
        return Own(file, owner, group, mode);
    }

    // A folder of `owner` and `group` with `mode`.
    static ::testing::AssertionResult MakeFolder(const fs::path& folder, uid_t owner, gid_t group, unsigned mode) {
        fs::create_directories(folder);
        return Own(folder, owner, group, mode);
    }

    // The earlier file of `earlier` on `disk`, and in `name` the name the
    // job prints to. A failure where the file system does not take what the
    // case needs.
    ::testing::AssertionResult Place(Earlier earlier, const fs::path& disk, fs::path& name) {
        const uid_t user = printing_.Uid;
        const fs::path own = disk / "own";
        switch (earlier) {
            case Earlier::OthersInStickyFolder:
                // The file system's own folder is of mode 1777, as /tmp.
                EXPECT_EQ(Mode(disk), 01777u);
                name = disk / "report.pdf";
                return PlaceEarlier(name, other_, other_, 0666);
            case Earlier::GroupShared: {
                // The user may make files in the folder, so a rename would
                // be allowed.
                name = disk / "shared" / "report.pdf";
                auto placed = MakeFolder(disk / "shared", other_, shared_, 02775);
                return placed ? PlaceEarlier(name, other_, shared_, 0660) : placed;
            }
            case Earlier::TwoLinks: {
                name = own / "report.pdf";
                auto placed = MakeFolder(own, user, user, 0755);
                if (placed) placed = PlaceEarlier(name, user, user, 0644);
                if (placed) fs::create_hard_link(name, own / "second.pdf");
                return placed;
            }
            case Earlier::WithAttributes: {
                name = own / "report.pdf";
                auto placed = MakeFolder(own, user, user, 0755);
                if (placed) placed = PlaceEarlier(name, user, user, 0640);
                const std::string list = AccessList(0640, other_);
                if (placed && (::setxattr(name.c_str(), "user.k26.note", "kept", 4, 0) != 0 ||
                               ::setxattr(name.c_str(), "system.posix_acl_access", list.data(), list.size(), 0) != 0))
                    return ::testing::AssertionFailure()
                           << "the test's file system takes no access list or attribute: " << std::strerror(errno);
                return placed;
            }
            case Earlier::OwnPlain: {
                name = own / "report.pdf";
                auto placed = MakeFolder(own, user, user, 0755);
                return placed ? PlaceEarlier(name, user, user, 0640) : placed;
            }
        }
        return ::testing::AssertionFailure() << "no such case";
    }

    // A whole report to `name` on `disk` as the printing user, with the
    // temporary folder `temporary`; what the job said (PrintOk, then each
    // message). The user reaches both where the test's own temporary
    // folder is closed to others.
    std::string PrintAsUser(const fs::path& name, const fs::path& disk, const fs::path& temporary) {
        std::string failure;
        const std::optional<std::string> said =
            PrintReportAsUser(printing_, name, kAllItems, temporary, failure, {disk});
        EXPECT_TRUE(said.has_value()) << failure;
        return said.value_or("");
    }

    std::vector<unsigned> ids_;
    OtherUser printing_;
    uid_t other_ = 0;
    gid_t shared_ = 0;
    std::string earlier_;
};

TEST_F(SharedFilePrintTest, AFileThatIsNotSimplyTheUsersOwnKeepsOwnerGroupModeLinksAndAttributes) {
    if (ids_.size() < 3) GTEST_SKIP() << "the test needs 3 ids no user or group has, and the system has "
                                      << ids_.size();
    if (const auto why = CannotActAsOtherUsers(ids_)) GTEST_SKIP() << *why;
    // The printing user's temporary folder, where the disk has room.
    const fs::path temporary = configDir_ / "user-tmp";
    ASSERT_TRUE(MakeFolder(temporary, printing_.Uid, printing_.Gid, 0700));

    int round = 0;
    for (const Earlier earlier : {Earlier::OthersInStickyFolder, Earlier::GroupShared, Earlier::TwoLinks,
                                  Earlier::WithAttributes, Earlier::OwnPlain}) {
        for (const Job job : {Job::DiskFull, Job::TemporaryFolderFull, Job::WithRoom}) {
            // Each failure in each language, over the cases.
            UseLanguage(++round % 2 + 1);
            SCOPED_TRACE(std::string(NameOf(earlier)) +
                         (job == Job::WithRoom ? ", with room" : job == Job::DiskFull ? ", the disk full"
                                                                                        : ", the temporary folder full") +
                         (round % 2 ? ", in Chinese" : ", in English"));
            SmallFileSystem disk("4m");
            if (!disk.Mounted()) GTEST_SKIP() << "mounting a tmpfs needs root";
            fs::path name;
            ASSERT_TRUE(Place(earlier, disk.Folder(), name));
            const fs::path folder = name.parent_path();
            const fs::path second = folder / "second.pdf";
            std::optional<SmallFileSystem> fullTemporary;
            if (job != Job::WithRoom) FillUpOneOf(job == Job::DiskFull, disk.Folder(), fullTemporary);
            const auto before = Entries(folder);
            const FileLook seen = Look(name);
            const std::string note = Attribute(name, "user.k26.note");
            const std::string list = Attribute(name, "system.posix_acl_access");

            const std::string said =
                PrintAsUser(name, disk.Folder(), fullTemporary ? fullTemporary->Folder() : temporary);
            if (job != Job::WithRoom) {
                const std::string why =
                    fullTemporary ? NoSpaceInTemporaryFolder(fullTemporary->Folder()) : NoSpace();
                EXPECT_EQ(said, "0\n" + FailedToPrintTo(name, why));
                EXPECT_TRUE(ReadBytes(name) == earlier_) << "the earlier report is gone";
                EXPECT_EQ(Entries(folder), before) << "something was left beside the report";
                EXPECT_EQ(Look(name), seen);
                continue;
            }
            EXPECT_EQ(said, "-1");
            EXPECT_TRUE(PdfFileIsWhole(name));
            EXPECT_GE(ReadPdfInfo(name).Pages, 8);
            FileLook expected = seen;
            // Only the user's own plain file is a new one.
            if (earlier == Earlier::OwnPlain) expected.Inode = Look(name).Inode;
            EXPECT_EQ(Look(name), expected);
            if (earlier == Earlier::OwnPlain) {
                EXPECT_NE(Look(name).Inode, seen.Inode);
            }
            auto now = Entries(folder);
            auto was = before;
            for (const fs::path& changed : {name, second}) {
                now.erase(changed.filename().string());
                was.erase(changed.filename().string());
            }
            EXPECT_EQ(now, was) << "something was left beside the report";
            if (earlier == Earlier::TwoLinks) {
                EXPECT_EQ(Look(second), Look(name));
                EXPECT_TRUE(ReadBytes(second) == ReadBytes(name));
            }
            EXPECT_EQ(Attribute(name, "user.k26.note"), note);
            EXPECT_EQ(Attribute(name, "system.posix_acl_access"), list);
        }
    }
}

}  // namespace
}  // namespace k26::test
