#include "locked_folder.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace k26::test {
namespace {

int FlagOf(FolderLock lock) { return lock == FolderLock::Immutable ? FS_IMMUTABLE_FL : FS_APPEND_FL; }

// Sets or clears the inode flag `flag` of `folder`: 0, or the errno of the
// step that failed.
int SetFlag(const std::filesystem::path& folder, int flag, bool on) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    int flags = 0;
    int error = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 ? 0 : errno;
    flags = on ? flags | flag : flags & ~flag;
    if (error == 0 && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) != 0) error = errno;
    ::close(fd);
    return error;
}

}  // namespace

LockedFolder::LockedFolder(const std::filesystem::path& folder, FolderLock lock)
    : folder_(folder), lock_(lock), error_(SetFlag(folder, FlagOf(lock), true)) {}

LockedFolder::~LockedFolder() {
    if (Locked()) SetFlag(folder_, FlagOf(lock_), false);
}

std::string LockedFolder::WhyNotLocked() const {
    const char* flag = lock_ == FolderLock::Immutable ? "immutable" : "append-only";
    switch (error_) {
        case 0: return {};
        // The kernel asks for the capability in the system's first user
        // namespace: the root of a user namespace of its own has it only
        // inside, and is refused as any user.
        case EPERM:
            return std::string("setting a folder's ") + flag +
                   " flag needs CAP_LINUX_IMMUTABLE, which this process does not have (the root of a user "
                   "namespace has it only inside the namespace)";
        case ENOTTY:
        case EOPNOTSUPP:
        case EINVAL:
            return lock_ == FolderLock::Immutable ? "the file system does not lock folders"
                                                  : "the file system does not keep a folder's names";
        default:
            return std::string("the ") + flag + " flag could not be set on " + folder_.string() + ": " +
                   std::strerror(error_);
    }
}

}  // namespace k26::test
