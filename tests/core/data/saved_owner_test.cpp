// Saving over files that are not simply the saver's own, as the users who
// meet them: root over a user's files, a member of a group over files the
// group shares in a folder without the set-group-ID bit, another user's
// 0666 files in a sticky folder, files that take writes in a folder that
// takes no new file, files with a second name. Each keeps its owner, group,
// mode and links, and holds the new content under every name; where the
// saver can make the same file anew (root, or a user's own file of its own
// folder) it is replaced in one step (a new inode), else written over in
// place. Whoever used the files before still opens them.
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/core/data_fixture.h"
#include "tests/core/saved_files.h"
#include "tests/support/file_looks.h"
#include "tests/support/locked_folder.h"

namespace k26::test {
namespace {

namespace fs = std::filesystem;

// Who a file or a folder belongs to, or who acts.
enum class Who {
    Self,    // the test process's own user (root where it runs as root)
    Root,
    Member,  // a user of the shared group
    Other,   // another user of the shared group
    Shared,  // the shared group (as a group only)
    Nobody,  // no one (no reader)
};

enum class Way { Replaced, InPlace };

struct OwnerCase {
    const char* name;
    Who saver;
    Who folderOwner, folderGroup;
    unsigned folderMode;
    bool immutableFolder;
    Who fileOwner, fileGroup;
    unsigned fileMode;
    bool secondNames;
    Way way;
    Who reader;  // who opens the files after the save
};

// The users of the cases, as the fixture has them.
struct Users {
    const OtherUser& member;
    const OtherUser& other;
    gid_t shared;

    unsigned Id(Who who, bool group) const {
        switch (who) {
            case Who::Self: return group ? ::getegid() : ::geteuid();
            case Who::Root: return 0;
            case Who::Member: return member.Uid;
            case Who::Other: return other.Uid;
            case Who::Shared: return shared;
            case Who::Nobody: break;
        }
        return 0;
    }
};

// Places the case's files in `files`' folder, saves them as its saver and
// looks at what that left; `skipped` is told of a case that cannot be set
// up here.
void RunOwnerCase(const OwnerCase& c, const SavedFiles& files, FakeUi& ui, const Users& users, std::string& skipped) {
    SCOPED_TRACE(c.name);
    const fs::path& folder = files.Folder();
    const auto as = [&](Who who, const std::function<std::string()>& job) {
        if (who == Who::Self || who == Who::Root) return job();
        return AsUser(who == Who::Member ? users.member : users.other, folder, job);
    };
    files.PlaceEarlier(c.secondNames);
    for (const fs::path& file : files.Files()) {
        const auto given = GiveTo(file, users.Id(c.fileOwner, false), users.Id(c.fileGroup, true), c.fileMode);
        ASSERT_FALSE(given) << *given;
    }
    const auto given = GiveTo(folder, users.Id(c.folderOwner, false), users.Id(c.folderGroup, true), c.folderMode);
    ASSERT_FALSE(given) << *given;
    // A folder the test may empty again, however the case ends.
    struct Reopened {
        const fs::path& folder;
        ~Reopened() { ::chmod(folder.c_str(), 0755); }
    } reopened{folder};
    std::optional<LockedFolder> immutable;
    if (c.immutableFolder) {
        immutable.emplace(folder);
        if (!immutable->Locked()) {
            skipped += std::string(c.name) + ": " + immutable->WhyNotLocked() + "; ";
            return;
        }
    }
    std::vector<FileLook> before;
    for (const fs::path& file : files.Files()) before.push_back(Look(file));
    const auto names = NamesIn(folder);

    EXPECT_EQ(as(c.saver, [&] { return files.Save(ui); }), "");
    EXPECT_EQ(Describe(files, files.Now(true)), Describe(files, std::vector(files.Files().size(), Holds::New)));
    for (std::size_t i = 0; i < files.Files().size(); ++i) {
        const fs::path& file = files.Files()[i];
        SCOPED_TRACE(file.filename().string());
        FileLook expected = before[i];
        const FileLook now = Look(file);
        if (c.way == Way::Replaced) {
            EXPECT_NE(now.Inode, before[i].Inode) << "written over in place, not replaced in one step";
            expected.Inode = now.Inode;
        }
        EXPECT_EQ(now, expected);
        if (c.secondNames) {
            EXPECT_EQ(Look(SavedFiles::SecondName(file)), now);
            EXPECT_EQ(ReadBytes(SavedFiles::SecondName(file).string()), ReadBytes(file.string()))
                << "the second name holds another content";
        }
    }
    EXPECT_EQ(NamesIn(folder), names) << "a file was left beside the saved ones";
    if (c.reader != Who::Nobody) {
        EXPECT_EQ(as(c.reader, [&] { return std::string(files.OpensNew() ? "opens" : "does not open"); }), "opens")
            << "the user the files are shared with no longer opens them";
    }
}

TEST_P(SavedFileTest, FilesOfOtherUsersKeepTheirOwnerGroupAndMode) {
    if (const auto why = CannotActAsOthers()) GTEST_SKIP() << *why;
    using W = Who;
    const OwnerCase cases[] = {
        {"root over a user's files", W::Root, W::Member, W::Member, 0755, false, W::Member, W::Member, 0640, false,
         Way::Replaced, W::Member},
        {"a member over another member's 0660 files of the shared group, the folder without set-group-ID",
         W::Member, W::Other, W::Shared, 0770, false, W::Other, W::Shared, 0660, false, Way::InPlace, W::Other},
        {"a member over its own 0660 files of the shared group, the folder without set-group-ID", W::Member,
         W::Other, W::Shared, 0770, false, W::Member, W::Shared, 0660, false, Way::Replaced, W::Other},
        {"another user's 0666 files in a 1777 folder", W::Member, W::Root, W::Root, 01777, false, W::Other,
         W::Other, 0666, false, Way::InPlace, W::Other},
        {"a user's writable files in its 0555 folder", W::Member, W::Member, W::Member, 0555, false, W::Member,
         W::Member, 0644, false, Way::InPlace, W::Other},
        {"root's files in an immutable folder", W::Root, W::Root, W::Root, 0755, true, W::Root, W::Root, 0644,
         false, Way::InPlace, W::Nobody},
    };
    const Users users{member_, other_, shared_};
    std::string skipped;
    for (const OwnerCase& c : cases) RunOwnerCase(c, In(NewFolder("case")), ui_, users, skipped);
    if (!skipped.empty()) GTEST_SKIP() << "the other cases ran; not set up: " << skipped;
}

TEST_P(SavedFileTest, TheUsersOwnFilesKeepTheirModeAndLinks) {
    using W = Who;
    std::vector<OwnerCase> cases = {
        {"the user's own files", W::Self, W::Self, W::Self, 0755, false, W::Self, W::Self, 0604, false,
         Way::Replaced, W::Nobody},
        {"the user's own files with a second name each", W::Self, W::Self, W::Self, 0755, false, W::Self, W::Self,
         0644, true, Way::InPlace, W::Nobody},
    };
    // Root makes files in any folder: its 0555 folder is the case above,
    // as another user.
    if (::geteuid() != 0) {
        cases.push_back({"the user's writable files in its 0555 folder", W::Self, W::Self, W::Self, 0555, false,
                         W::Self, W::Self, 0644, false, Way::InPlace, W::Nobody});
    }
    const Users users{member_, other_, shared_};
    std::string skipped;
    for (const OwnerCase& c : cases) RunOwnerCase(c, In(NewFolder("case")), ui_, users, skipped);
    EXPECT_EQ(skipped, "");
}

}  // namespace
}  // namespace k26::test
