/*
 * Reads and sets file facts for the saved-file tests through POSIX calls. stat gives owner, mode,
 * inode and links, and listxattr with getxattr gives the extended attributes. A directory listing
 * gives the names and the writer's hidden files, and lchown plus chmod set a file up. Failures
 * give empty results, except GiveTo, which returns the reason.
 */
#include "file_looks.h"

#include <fcntl.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>

namespace k26::test {

namespace fs = std::filesystem;

std::ostream& operator<<(std::ostream& out, const FileLook& look) {
    // The mode is printed in octal, like 644, and the stream is set back to decimal for the fields
    // after it.
    return out << "owner " << look.Owner << ", group " << look.Group << ", mode " << std::oct << look.Mode
               << std::dec << ", inode " << look.Inode << ", " << look.Links << " links";
}

FileLook Look(const fs::path& file) {
    struct stat status {};
    // stat follows symbolic links; on failure every field stays zero.
    if (::stat(file.c_str(), &status) != 0) return {};
    // The mask keeps the permission, setuid, setgid and sticky bits and drops the file-type bits.
    return {status.st_uid, status.st_gid, status.st_mode & 07777u, status.st_ino, status.st_nlink};
}

std::map<std::string, std::string> AttributesOf(const fs::path& file) {
    std::map<std::string, std::string> attributes;
    std::string names(65536, '\0');
    // The buffer receives names each ended by a NUL. A negative length, from an error or more than
    // 64 KiB of names, leaves the map empty.
    const ssize_t length = ::listxattr(file.c_str(), names.data(), names.size());
    for (std::size_t at = 0; length > 0 && at < static_cast<std::size_t>(length);) {
        const std::string name(names.c_str() + at);
        at += name.size() + 1;
        std::string value(65536, '\0');
        const ssize_t size = ::getxattr(file.c_str(), name.c_str(), value.data(), value.size());
        // A failed read stores the attribute with an empty value.
        value.resize(size < 0 ? 0 : static_cast<std::size_t>(size));
        attributes[name] = value;
    }
    return attributes;
}

std::set<std::string> NamesIn(const fs::path& folder) {
    std::set<std::string> names;
    std::error_code ec;
    // The error_code form gives an empty set for a missing folder instead of throwing.
    for (const auto& entry : fs::directory_iterator(folder, ec)) names.insert(entry.path().filename().string());
    return names;
}

std::vector<std::string> HiddenFilesIn(const fs::path& folder) {
    constexpr std::string_view prefix = ".k26-";
    std::vector<std::string> hidden;
    for (const std::string& name : NamesIn(folder)) {
        // For example, ".k26-Ab3dE9fQ" is 13 characters and passes, while a ninth character or a
        // dot in the tail does not.
        if (name.size() != prefix.size() + 8 || name.compare(0, prefix.size(), prefix) != 0) continue;
        bool letters = true;
        for (const char c : name.substr(prefix.size())) {
            letters = letters && ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'));
        }
        if (letters) hidden.push_back(name);
    }
    return hidden;
}

std::optional<std::string> GiveTo(const fs::path& path, uid_t owner, gid_t group, unsigned mode) {
    // lchown changes a symbolic link itself rather than its target, while the chmod after it
    // follows the link.
    if (::lchown(path.c_str(), owner, group) != 0)
        return "cannot give " + path.string() + " to " + std::to_string(owner) + ":" + std::to_string(group) + ": " +
               std::strerror(errno);
    if (::chmod(path.c_str(), mode) != 0) return "cannot set the mode of " + path.string() + ": " + std::strerror(errno);
    return std::nullopt;
}

namespace {

}  // namespace

}  // namespace k26::test
