#include "core/files/file_target.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "core/files/file_calls.h"

namespace k26 {
namespace {

namespace fs = std::filesystem;

// `name` with its symbolic links followed, as far as they lead.
fs::path FollowLinks(fs::path name) {
    // As many links as the system itself follows in one name.
    for (int hop = 0; hop < 40; ++hop) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(name, ec))) break;
        const fs::path next = fs::read_symlink(name, ec);
        if (ec) break;
        // A relative link is read from the folder that holds it.
        name = next.is_absolute() ? next : name.parent_path() / next;
    }
    return name;
}

}  // namespace

FileTarget FindTarget(const fs::path& name) {
    FileTarget target;
    if (::stat(name.c_str(), &target.Status) != 0) {
        target.Error = errno;
        if (errno != ENOENT) return target;
        target.Path = FollowLinks(name);
        struct stat status {};
        target.Followed = ::lstat(target.Path.c_str(), &status) != 0 && errno == ENOENT;
        return target;
    }
    if (!S_ISREG(target.Status.st_mode)) return target;
    target.Path = FollowLinks(name);
    struct stat status {};
    target.Followed = ::lstat(target.Path.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
                      status.st_dev == target.Status.st_dev && status.st_ino == target.Status.st_ino;
    target.Exists = true;
    return target;
}

bool FolderKeepsItsNames(const fs::path& file) {
    const int fd = OpenRetried(FolderOf(file), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    const bool kept = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 && (flags & FS_APPEND_FL) != 0;
    ::close(fd);
    return kept;
}

}  // namespace k26
