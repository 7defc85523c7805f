#include "core/files/file_attributes.h"

#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>

namespace k26 {
namespace {

// What a call that fills a buffer of the size it tells gives (flistxattr,
// fgetxattr), asked again while what it tells grows; nothing where it
// fails.
template <typename Call>
std::optional<std::string> ReadSized(Call call) {
    for (int attempt = 0; attempt < 8; ++attempt) {
        const ssize_t size = call(nullptr, 0);
        if (size < 0) return std::nullopt;
        std::string bytes(static_cast<std::size_t>(size), '\0');
        const ssize_t got = size == 0 ? 0 : call(bytes.data(), bytes.size());
        if (got >= 0) {
            bytes.resize(static_cast<std::size_t>(got));
            return bytes;
        }
        if (errno != ERANGE) return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

std::optional<AttributeValues> Attributes(int fd) {
    const std::optional<std::string> names =
        ReadSized([fd](char* into, std::size_t size) { return ::flistxattr(fd, into, size); });
    if (!names) {
        if (errno == ENOTSUP || errno == ENOSYS) return AttributeValues{};
        return std::nullopt;
    }
    AttributeValues values;
    for (std::size_t at = 0; at < names->size();) {
        const std::string name(names->c_str() + at);
        at += name.size() + 1;
        const std::optional<std::string> value = ReadSized(
            [fd, &name](char* into, std::size_t size) { return ::fgetxattr(fd, name.c_str(), into, size); });
        if (!value) return std::nullopt;
        values.emplace(name, *value);
    }
    return values;
}

bool TakeOwnerGroupAndMode(int fresh, const struct stat& earlier) {
    // Only root may give a file to someone else; a user keeps his own.
    const uid_t owner = earlier.st_uid == ::geteuid() ? static_cast<uid_t>(-1) : earlier.st_uid;
    if (::fchown(fresh, owner, earlier.st_gid) != 0) return false;
    if (::fchmod(fresh, earlier.st_mode & 07777) != 0) return false;
    struct stat now {};
    return ::fstat(fresh, &now) == 0 && now.st_uid == earlier.st_uid && now.st_gid == earlier.st_gid &&
           (now.st_mode & 07777) == (earlier.st_mode & 07777);
}

}  // namespace k26
