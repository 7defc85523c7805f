// Saving in a folder with a default access list, which lets one other user
// read the files made in it (the folder keeps everyone else out). Files the
// folder gave its list are replaced in one step, by files with exactly the
// same attributes; a file whose attributes are not what the folder gives (a
// list of its own, an attribute of its own, none where it is older than
// the folder's list) is written over in place and keeps them; a name
// nothing had gets what the folder gives any new file. The user the list
// names still reads every one of them.
#include <sys/xattr.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/core/saved_files.h"
#include "tests/support/file_looks.h"
#include "tests/support/run_program.h"

namespace k26::test {
namespace {

namespace fs = std::filesystem;

enum class Earlier { WithTheFoldersList, WithAListOfItsOwn, WithAnAttributeOfItsOwn, OlderThanTheList, None };

struct ListCase {
    const char* name;
    Earlier earlier;
};

using Attributes = std::map<std::string, std::string>;

// `folder` lets `reader` in and gives its new files a list that lets the
// reader read them; why not, where setfacl or the file system cannot.
std::optional<std::string> GiveDefaultList(const fs::path& folder, uid_t reader) {
    const std::string user = "u:" + std::to_string(reader);
    if (auto failed = WhyProgramFailed("setfacl", {"-m", user + ":rx", folder.string()})) return failed;
    return WhyProgramFailed("setfacl", {"-d", "-m", user + ":r", folder.string()});
}

// What the folder gives a file a program makes in it.
Attributes GivenByTheFolder(const fs::path& folder) {
    const fs::path probe = folder / "probe";
    std::ofstream(probe) << "probe";
    const Attributes given = AttributesOf(probe);
    fs::remove(probe);
    return given;
}

TEST_P(SavedFileTest, AFolderWithADefaultAccessListKeepsWhatItGaveTheFiles) {
    const uid_t reader = ids_.size() == 3 ? ids_[1] : 23999;
    const ListCase cases[] = {
        {"files with the list the folder gave them", Earlier::WithTheFoldersList},
        {"files with a list of their own", Earlier::WithAListOfItsOwn},
        {"files with an attribute of their own", Earlier::WithAnAttributeOfItsOwn},
        {"files older than the folder's list", Earlier::OlderThanTheList},
        {"a name nothing had", Earlier::None},
    };
    std::string notRead;
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path folder = NewFolder("listed");
        fs::permissions(folder, static_cast<fs::perms>(0750));
        const SavedFiles files = In(folder);
        if (c.earlier == Earlier::OlderThanTheList) files.PlaceEarlier();
        if (const auto why = GiveDefaultList(folder, reader)) {
            GTEST_SKIP() << "the folder takes no default access list: " << *why;
        }
        const Attributes given = GivenByTheFolder(folder);
        ASSERT_EQ(given.count("system.posix_acl_access"), 1u) << "the folder's list is not given to a new file";
        switch (c.earlier) {
            case Earlier::WithTheFoldersList: files.PlaceEarlier(); break;
            case Earlier::WithAListOfItsOwn:
                files.PlaceEarlier();
                for (const fs::path& file : files.Files()) {
                    const auto failed =
                        WhyProgramFailed("setfacl", {"-m", "u:" + std::to_string(reader) + ":rw", file.string()});
                    ASSERT_FALSE(failed) << *failed;
                }
                break;
            case Earlier::WithAnAttributeOfItsOwn:
                files.PlaceEarlier();
                for (const fs::path& file : files.Files()) {
                    if (::setxattr(file.c_str(), "user.k26.note", "kept", 4, 0) != 0) {
                        GTEST_SKIP() << "the file system takes no attribute of a user's: " << std::strerror(errno);
                    }
                }
                break;
            case Earlier::OlderThanTheList:
            case Earlier::None: break;
        }
        const bool earlier = c.earlier != Earlier::None;
        std::vector<Attributes> attributes;
        std::vector<FileLook> before;
        for (const fs::path& file : files.Files()) {
            attributes.push_back(earlier ? AttributesOf(file) : given);
            before.push_back(Look(file));
            if (c.earlier == Earlier::OlderThanTheList) {
                EXPECT_TRUE(AttributesOf(file).empty());
            }
        }

        EXPECT_EQ(files.Save(ui_), "");
        EXPECT_EQ(Describe(files, files.Now(earlier)), Describe(files, std::vector(files.Files().size(), Holds::New)));
        for (std::size_t i = 0; i < files.Files().size(); ++i) {
            const fs::path& file = files.Files()[i];
            SCOPED_TRACE(file.filename().string());
            // The same attributes by name and value: none added, none lost.
            EXPECT_EQ(AttributesOf(file), attributes[i]);
            if (!earlier) continue;
            EXPECT_EQ(Look(file).Mode, before[i].Mode);
            if (c.earlier == Earlier::WithTheFoldersList) {
                EXPECT_NE(Look(file).Inode, before[i].Inode) << "written over in place, not replaced in one step";
            } else {
                EXPECT_EQ(Look(file).Inode, before[i].Inode) << "replaced by a file of other attributes";
            }
        }
        EXPECT_EQ(HiddenFilesIn(folder), std::vector<std::string>{});
        if (const auto why = CannotActAsOthers()) {
            notRead = *why;
            continue;
        }
        const OtherUser listed{reader, reader, {}};
        EXPECT_EQ(AsUser(listed, folder, [&] { return std::string(files.OpensNew() ? "opens" : "does not open"); }),
                  "opens")
            << "the user the list names no longer reads the files";
    }
    if (!notRead.empty()) GTEST_SKIP() << "the files were saved; the user the list names was not tried: " << notRead;
}

}  // namespace
}  // namespace k26::test
