#include "output_places.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "core/files/user_file.h"
#include "core/print/print_failure.h"
#include "print/printer_object.h"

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

// `folder`, made when missing.
std::string Made(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    return folder.string();
}

}  // namespace

void WriteReportInto(const std::filesystem::path& name, const std::filesystem::path& report) {
    try {
        UserFileOptions options;
        options.WritesDevices = true;
        UserFile output(name, options);
        FileContent content;
        content.From = report;
        output.Commit(content);
    } catch (const FileWriteError& e) {
        throw PrintError(e.what(), PrintFailureOf(e.Failure()));
    }
}

TemporaryFolderNamed::TemporaryFolderNamed(const std::optional<std::string>& value)
    : variable_({{"TMPDIR", value}}) {}

TemporaryFolderAt::TemporaryFolderAt(const std::filesystem::path& folder)
    : named_(Made(folder)) {}

void FillUp(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return;
    const std::vector<char> bytes(std::size_t{1} << 20);
    // Large pieces first, then whole blocks, then what fits of a byte.
    for (std::size_t size : {bytes.size(), std::size_t{4096}, std::size_t{1}}) {
        for (;;) {
            const ssize_t written = ::write(fd, bytes.data(), size);
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) break;
        }
    }
    ::close(fd);
}

void FillUpOneOf(bool diskFull, const std::filesystem::path& diskFolder, std::optional<SmallFileSystem>& temporary) {
    if (diskFull) {
        FillUp(diskFolder / "filler");
    } else {
        temporary.emplace("64k");
        FillUp(temporary->Folder() / "filler");
    }
}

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
