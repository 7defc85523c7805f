#include "print/output_file.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cerrno>
#include <random>
#include <string>
#include <system_error>

#include "print/pdf_file_check.h"
#include "print/printer_object.h"

namespace k26 {
namespace {

namespace fs = std::filesystem;

// SIGPIPE held back while it lives, so that a write into a pipe whose reader
// has gone fails with EPIPE instead of ending the program; a SIGPIPE raised
// meanwhile is taken from the thread before the mask is restored.
class PipeSignalHeld {
public:
    PipeSignalHeld() {
        sigemptyset(&pipe_);
        sigaddset(&pipe_, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe_, &previous_);
        sigset_t pending;
        sigpending(&pending);
        wasPending_ = sigismember(&pending, SIGPIPE) == 1;
    }
    ~PipeSignalHeld() {
        sigset_t pending;
        sigpending(&pending);
        if (!wasPending_ && sigismember(&pending, SIGPIPE) == 1) {
            const timespec now{};
            while (sigtimedwait(&pipe_, nullptr, &now) < 0 && errno == EINTR) {
            }
        }
        pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
    }
    PipeSignalHeld(const PipeSignalHeld&) = delete;
    PipeSignalHeld& operator=(const PipeSignalHeld&) = delete;

private:
    sigset_t pipe_;
    sigset_t previous_;
    bool wasPending_ = false;
};

// Every byte of `bytes` into `fd`; false at the first write that fails.
bool WriteAll(int fd, const char* bytes, std::size_t count) {
    while (count > 0) {
        const ssize_t written = ::write(fd, bytes, count);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes += written;
        count -= static_cast<std::size_t>(written);
    }
    return true;
}

// Every byte of the file `from` into `fd`.
bool CopyInto(int fd, const fs::path& from) {
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return false;
    const PipeSignalHeld held;
    std::array<char, 65536> buffer;
    bool ok = true;
    for (;;) {
        const ssize_t got = ::read(in, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) ok = false;
        if (got <= 0) break;
        if (!WriteAll(fd, buffer.data(), static_cast<std::size_t>(got))) {
            ok = false;
            break;
        }
    }
    ::close(in);
    return ok;
}

int OpenRetried(const fs::path& path, int flags, mode_t mode = 0) {
    int fd;
    do {
        fd = ::open(path.c_str(), flags, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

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

// What an output name finally stands for.
struct OutputTarget {
    // A regular file or a name nothing has yet (a dangling link included,
    // whose target is made), found by following the links; else a device,
    // a pipe, a folder, a loop of links, a name that cannot be looked at or
    // a link that leads nowhere a file can be put beside (those of /proc).
    bool Followed = false;
    fs::path Path;
    bool Exists = false;
    struct stat Status {};
};

OutputTarget FindTarget(const fs::path& name) {
    OutputTarget target;
    if (::stat(name.c_str(), &target.Status) != 0) {
        if (errno != ENOENT) return {};
        target.Path = FollowLinks(name);
        struct stat status {};
        target.Followed = ::lstat(target.Path.c_str(), &status) != 0 && errno == ENOENT;
        return target;
    }
    if (!S_ISREG(target.Status.st_mode)) return {};
    target.Path = FollowLinks(name);
    struct stat status {};
    target.Followed = ::lstat(target.Path.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
                      status.st_dev == target.Status.st_dev && status.st_ino == target.Status.st_ino;
    target.Exists = true;
    return target;
}

// A new file of a name of its own beside `target`, made with `mode` (less
// the umask); -1 with errno set when the folder takes none.
int CreateBeside(const fs::path& target, mode_t mode, fs::path& made) {
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    // O_EXCL makes the name the job's own; the letters only make a clash
    // with another job's unlikely.
    static std::mt19937 random = [] {
        const auto now = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
        std::seed_seq seed{static_cast<std::uint32_t>(now), static_cast<std::uint32_t>(now >> 32),
                           static_cast<std::uint32_t>(::getpid())};
        return std::mt19937(seed);
    }();
    std::uniform_int_distribution<std::size_t> letter(0, sizeof kLetters - 2);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = ".k26-report-";
        for (int i = 0; i < 6; ++i) name += kLetters[letter(random)];
        const fs::path path = folder / name;
        const int fd = OpenRetried(path, O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, mode);
        if (fd >= 0) {
            made = path;
            return fd;
        }
        if (errno != EEXIST) return -1;
    }
    errno = EEXIST;
    return -1;
}

// Whether the file `written`, open as `fd`, holds `size` bytes and comes
// out as a whole PDF when read back.
bool SameWholeReport(int fd, const fs::path& written, off_t size) {
    struct stat status {};
    return ::fstat(fd, &status) == 0 && status.st_size == size && PdfFileIsWhole(written);
}

// The rename that put `file` in place made lasting.
void SyncFolder(const fs::path& file) {
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    const int fd = OpenRetried(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

OutputFile::OutputFile(const fs::path& name) {
    const OutputTarget target = FindTarget(name);
    if (!target.Followed) {
        // Not blocking in the open: a pipe without a reader fails at once
        // rather than wait for one; the writes then block as usual.
        fd_ = OpenRetried(name, O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
        if (fd_ < 0) throw PrintError("the output file could not be opened");
        const int flags = ::fcntl(fd_, F_GETFL);
        if (flags < 0 || ::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK) < 0) {
            Close();
            throw PrintError("the output file could not be set up");
        }
        return;
    }
    way_ = Way::Replace;
    target_ = target.Path;
    if (!target.Exists) {
        fd_ = CreateBeside(target_, 0666, fresh_);
        if (fd_ < 0) throw PrintError("the output file could not be made");
        return;
    }
    // A file the user cannot write is not replaced either.
    const int earlier = OpenRetried(target_, O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (earlier < 0) throw PrintError("the output file could not be opened");
    // Private until it has the earlier file's owner and mode.
    fd_ = CreateBeside(target_, 0600, fresh_);
    if (fd_ < 0 && (errno == EACCES || errno == EPERM)) {
        way_ = Way::InPlace;
        fd_ = earlier;
        return;
    }
    ::close(earlier);
    if (fd_ < 0) throw PrintError("the output file could not be made");
    // Where the owner cannot be kept (another user's file), the new file
    // is the user's own.
    [[maybe_unused]] const int ownerKept = ::fchown(fd_, target.Status.st_uid, target.Status.st_gid);
    if (::fchmod(fd_, target.Status.st_mode & 07777) != 0) {
        Close();
        throw PrintError("the output file could not be given its mode");
    }
}

OutputFile::~OutputFile() {
    if (!committed_) Close();
}

void OutputFile::Commit(const fs::path& report) {
    struct stat written {};
    if (::stat(report.c_str(), &written) != 0) throw PrintError("the report cannot be read back");
    // In place, the room for the whole report is taken first, so that a
    // full disk fails before a byte of the earlier file is written over.
    if (way_ == Way::InPlace && ::fallocate(fd_, FALLOC_FL_KEEP_SIZE, 0, written.st_size) != 0 &&
        errno != EOPNOTSUPP) {
        throw PrintError("no room for the report in its file");
    }
    if (!CopyInto(fd_, report)) throw PrintError("the report could not be written to its file");
    // What the earlier file held beyond the report goes.
    if (way_ == Way::InPlace && ::ftruncate(fd_, written.st_size) != 0) {
        throw PrintError("the report's file could not be cut to its length");
    }
    // Errors of writing a file back may only show here.
    if (way_ != Way::Direct && ::fsync(fd_) != 0) throw PrintError("the report's file could not be synced");
    if (way_ == Way::Replace && !SameWholeReport(fd_, fresh_, written.st_size)) {
        throw PrintError("the report's file does not read back whole");
    }
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) throw PrintError("the report's file could not be closed");
    if (way_ == Way::Replace) {
        if (::rename(fresh_.c_str(), target_.c_str()) != 0) throw PrintError("the report's file could not be put in place");
        SyncFolder(target_);
    }
    committed_ = true;
}

void OutputFile::Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!fresh_.empty()) ::unlink(fresh_.c_str());
}

}  // namespace k26
