// Printing over the user's own plain file in a folder with a default access
// list, as a user other than root. Where the folder gives a new file the
// list it gave the earlier one, the file is replaced in one step (a new
// inode) and has exactly the attributes it had, no more. Where the earlier
// file's attributes are not what the folder gives (a list of its own, or
// none, the file being older than the folder's list), the file is written
// over in place and keeps its own.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "file_entries.h"
#include "output_places.h"
#include "print/pdf_file_check.h"
#include "print_fixture.h"
#include "support/file_looks.h"
#include "support/other_user.h"
#include "support/run_program.h"

namespace k26::test {
namespace {

namespace fs = std::filesystem;

ino_t InodeOf(const fs::path& file) {
    struct stat status {};
    return ::stat(file.c_str(), &status) == 0 ? status.st_ino : 0;
}

enum class Earlier { WithTheFoldersList, WithAListOfItsOwn, OlderThanTheFoldersList };

const char* NameOf(Earlier earlier) {
    switch (earlier) {
        case Earlier::WithTheFoldersList: return "a file with the list the folder gave it";
        case Earlier::WithAListOfItsOwn: return "a file with a list of its own";
        case Earlier::OlderThanTheFoldersList: return "a file older than the folder's list";
    }
    return "";
}

class FolderAccessListPrintTest : public PrintTest {
protected:
    FolderAccessListPrintTest() {
        if (ids_.size() == 2) {
            printing_ = {ids_[0], ids_[0], {}};
            reader_ = ids_[1];
        }
    }

    // The user's folder, given a default list that lets `reader_` read its
    // new files; the earlier file of `earlier` in it. Empty where the file
    // system takes no access list.
    fs::path Place(Earlier earlier, const fs::path& folder) const {
        fs::create_directories(folder);
        const fs::path file = folder / "report.pdf";
        const auto make = [&] {
            // Made as the user's program makes a file: 0666 less a umask.
            const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0640);
            if (fd < 0) return false;
            const bool made = ::write(fd, "earlier", 7) == 7 && ::fchown(fd, printing_.Uid, printing_.Gid) == 0;
            ::close(fd);
            return made;
        };
        if (::chown(folder.c_str(), printing_.Uid, printing_.Gid) != 0 || ::chmod(folder.c_str(), 0755) != 0) {
            return {};
        }
        if (earlier == Earlier::OlderThanTheFoldersList && !make()) return {};
        if (!RunProgram("setfacl", {"-d", "-m", "u:" + std::to_string(reader_) + ":r", folder.string()})) return {};
        if (earlier != Earlier::OlderThanTheFoldersList && !make()) return {};
        if (earlier == Earlier::WithAListOfItsOwn &&
            !RunProgram("setfacl", {"-m", "u:" + std::to_string(reader_) + ":rw", file.string()})) {
            return {};
        }
        return file;
    }

    const std::vector<unsigned> ids_ = UnusedIds(2);
    OtherUser printing_;
    uid_t reader_ = 0;
};

TEST_F(FolderAccessListPrintTest, TheFileIsReplacedInOneStepWhereTheFolderGivesItTheSameList) {
    if (ids_.size() < 2) GTEST_SKIP() << "the test needs 2 ids no user or group has, and the system has "
                                      << ids_.size();
    if (const auto why = CannotActAsOtherUsers(ids_)) GTEST_SKIP() << *why;
    const fs::path temporary = configDir_ / "user-tmp";
    fs::create_directories(temporary);
    ASSERT_EQ(::chown(temporary.c_str(), printing_.Uid, printing_.Gid), 0);
    ASSERT_EQ(::chmod(temporary.c_str(), 0700), 0);

    int round = 0;
    for (const Earlier earlier :
         {Earlier::WithTheFoldersList, Earlier::WithAListOfItsOwn, Earlier::OlderThanTheFoldersList}) {
        SCOPED_TRACE(NameOf(earlier));
        const fs::path name = Place(earlier, configDir_ / ("own" + std::to_string(++round)));
        if (name.empty()) GTEST_SKIP() << "setfacl is missing, or the file system takes no access list";
        const auto attributes = AttributesOf(name);
        if (earlier == Earlier::OlderThanTheFoldersList) {
            EXPECT_TRUE(attributes.empty());
        } else {
            EXPECT_EQ(attributes.count("system.posix_acl_access"), 1u);
        }
        const ino_t inode = InodeOf(name);
        const unsigned mode = Mode(name);

        std::string failure;
        const std::optional<std::string> said =
            PrintReportAsUser(printing_, name, kAllItems, temporary, failure, {name.parent_path()});
        ASSERT_TRUE(said.has_value()) << failure;
        EXPECT_EQ(*said, "-1");
        EXPECT_TRUE(PdfFileIsWhole(name));
        EXPECT_EQ(Mode(name), mode);
        // The same attributes, by name and value: none added, none lost.
        EXPECT_EQ(AttributesOf(name), attributes);
        if (earlier == Earlier::WithTheFoldersList) {
            EXPECT_NE(InodeOf(name), inode) << "written over in place, not replaced in one step";
        } else {
            EXPECT_EQ(InodeOf(name), inode) << "replaced by a file of other attributes";
        }
        EXPECT_EQ(Entries(name.parent_path()).size(), 1u) << "something was left beside the report";
    }
}

}  // namespace
}  // namespace k26::test
