#pragma once
// What the tests of saved files look at and set up from outside the
// program: who owns a file, its mode, inode and links, its extended
// attributes, the names in a folder, the hidden files a writer leaves, a
// folder made immutable, and programs such as setfacl run with their
// arguments as they are (no shell reads them).
#include <sys/stat.h>
#include <sys/types.h>

#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace k26::test {

// What is seen of a file: who owns it, its mode, its inode and links.
struct FileLook {
    uid_t Owner = 0;
    gid_t Group = 0;
    unsigned Mode = 0;
    ino_t Inode = 0;
    nlink_t Links = 0;
    bool operator==(const FileLook&) const = default;
};
std::ostream& operator<<(std::ostream& out, const FileLook& look);

// `file` with its links followed; all zero where it cannot be seen.
FileLook Look(const std::filesystem::path& file);

// Every extended attribute of `file` by name, with its value (an access
// list is "system.posix_acl_access").
std::map<std::string, std::string> AttributesOf(const std::filesystem::path& file);

// The names in `folder`, hidden ones included.
std::set<std::string> NamesIn(const std::filesystem::path& folder);

// The names in `folder` that the writer of user files gives a new file
// while it has no name of its own yet: ".k26-" and eight letters or digits.
std::vector<std::string> HiddenFilesIn(const std::filesystem::path& folder);

// `path` given to `owner` and `group`, with `mode`; why not, where it
// cannot be.
std::optional<std::string> GiveTo(const std::filesystem::path& path, uid_t owner, gid_t group, unsigned mode);

}  // namespace k26::test
