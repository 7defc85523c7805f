#include "core/files/fresh_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include "core/files/file_calls.h"
#include "core/files/user_file_testing.h"

namespace k26 {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPrefix = ".k26-";
constexpr std::size_t kLetterCount = 8;
constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

std::string HiddenName() {
    // O_EXCL or a link that fails on a name in use makes the name the job's
    // own; the letters only make a clash with another job's unlikely.
    static std::mt19937 random = [] {
        const auto now = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
        std::seed_seq seed{static_cast<std::uint32_t>(now), static_cast<std::uint32_t>(now >> 32),
                           static_cast<std::uint32_t>(::getpid()), std::random_device{}()};
        return std::mt19937(seed);
    }();
    std::uniform_int_distribution<std::size_t> letter(0, sizeof kLetters - 2);
    std::string name(kPrefix);
    for (std::size_t i = 0; i < kLetterCount; ++i) name += kLetters[letter(random)];
    return name;
}

bool IsHiddenName(std::string_view name) {
    if (name.size() != kPrefix.size() + kLetterCount || name.substr(0, kPrefix.size()) != kPrefix) return false;
    for (const char c : name.substr(kPrefix.size())) {
        if (std::string_view(kLetters).find(c) == std::string_view::npos) return false;
    }
    return true;
}

// The name by which the system opens the file open as `fd` again; a link
// from it gives an unnamed file a name.
std::string OwnName(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

bool Locked(int fd) {
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EINTR) return false;
    }
    return true;
}

// Whether `name` is still the file open as `fd`.
bool Names(const fs::path& name, int fd) {
    struct stat named {}, open {};
    return ::lstat(name.c_str(), &named) == 0 && ::fstat(fd, &open) == 0 && named.st_dev == open.st_dev &&
           named.st_ino == open.st_ino;
}

int Step(FileStep step, const fs::path& file) { return FileStepFault({step, false, 0, file}); }

}  // namespace

FreshFile::~FreshFile() { Drop(); }

int FreshFile::Make(const fs::path& target, mode_t mode) {
    Drop();
    const fs::path folder = FolderOf(target);
    TakeUpStaleFiles(folder);
    // Unnamed where the folder can make such a file and it can be named
    // later without privileges (through /proc).
    if (::access("/proc/self/fd", X_OK) == 0) {
        const int fd = OpenRetried(folder, O_TMPFILE | O_RDWR | O_CLOEXEC, mode);
        if (fd >= 0) {
            fd_ = fd;
            Locked(fd_);
            return 0;
        }
        // A folder that takes no file gives the same answer for a named one.
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL && errno != ENOENT) return errno;
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path path = folder / HiddenName();
        const int fd = OpenRetried(path, O_RDWR | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, mode);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return errno;
        }
        // Another job taking up stale files may have taken this one between
        // its making and its lock: then it is made again.
        if (Locked(fd) && Names(path, fd)) {
            fd_ = fd;
            hidden_ = path;
            return 0;
        }
        ::close(fd);
    }
    return EEXIST;
}

int FreshFile::PutAt(const fs::path& target, bool replace) {
    if (hidden_.empty()) {
        // Unnamed: named at the target where nothing is, else beside it
        // first and renamed over the earlier file.
        if (!replace) {
            if (const int fault = Step(FileStep::Link, target)) return fault;
            return ::linkat(AT_FDCWD, OwnName(fd_).c_str(), AT_FDCWD, target.c_str(), AT_SYMLINK_FOLLOW) == 0 ? 0
                                                                                                              : errno;
        }
        for (int attempt = 0; hidden_.empty(); ++attempt) {
            if (const int fault = Step(FileStep::Link, target)) return fault;
            const fs::path path = FolderOf(target) / HiddenName();
            if (::linkat(AT_FDCWD, OwnName(fd_).c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0) {
                hidden_ = path;
            } else if (errno != EEXIST || attempt == 100) {
                return errno;
            }
        }
    }
    int error = Step(replace ? FileStep::Rename : FileStep::Link, target);
    if (error == 0) {
        if (replace) {
            error = ::rename(hidden_.c_str(), target.c_str()) == 0 ? 0 : errno;
        } else {
            error = ::renameat2(AT_FDCWD, hidden_.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0 ? 0 : errno;
            // A file system that cannot rename without replacing: a second
            // name made where nothing is, and the hidden one dropped.
            if (error == EINVAL) {
                error = ::link(hidden_.c_str(), target.c_str()) == 0 ? 0 : errno;
                if (error == 0) ::unlink(hidden_.c_str());
            }
        }
    }
    if (error != 0) {
        ::unlink(hidden_.c_str());
    }
    hidden_.clear();
    return error;
}

void FreshFile::Drop() {
    if (!hidden_.empty() && fd_ >= 0 && Names(hidden_, fd_)) ::unlink(hidden_.c_str());
    hidden_.clear();
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

void TakeUpStaleFiles(const fs::path& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return;
    while (const dirent* entry = ::readdir(dir)) {
        if (!IsHiddenName(entry->d_name)) continue;
        const fs::path path = folder / entry->d_name;
        const int fd = OpenRetried(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat status {};
        // A job that lives holds its file locked until the file has its
        // name; one that was killed holds nothing.
        if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && Locked(fd) && Names(path, fd)) {
            ::unlink(path.c_str());
        }
        ::close(fd);
    }
    ::closedir(dir);
}

}  // namespace k26
