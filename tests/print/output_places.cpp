#include "output_places.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace k26::test {
namespace {

// Sets or clears the inode flag `flag` of `folder`.
bool SetFlag(const std::filesystem::path& folder, int flag, bool on) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? flags | flag : flags & ~flag;
    ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    return ok;
}

// `folder`, made when missing.
std::string Made(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    return folder.string();
}

}  // namespace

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
    : folder_(folder),
      flag_(lock == FolderLock::Immutable ? FS_IMMUTABLE_FL : FS_APPEND_FL),
      locked_(SetFlag(folder, flag_, true)) {}

LockedFolder::~LockedFolder() {
    if (locked_) SetFlag(folder_, flag_, false);
}

}  // namespace k26::test
