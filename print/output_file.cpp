#include "print/output_file.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <pthread.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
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

// Every byte of `bytes` into `fd`; the errno value of the first write that
// fails, else 0.
int WriteAll(int fd, const char* bytes, std::size_t count) {
    while (count > 0) {
        const ssize_t written = ::write(fd, bytes, count);
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return errno;
        // A write that takes nothing would never end.
        if (written == 0) return EIO;
        bytes += written;
        count -= static_cast<std::size_t>(written);
    }
    return 0;
}

// Every byte of the file `from` into `fd`; the errno value of what failed,
// else 0.
int CopyInto(int fd, const fs::path& from) {
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return errno;
    const PipeSignalHeld held;
    std::array<char, 65536> buffer;
    int error = 0;
    for (;;) {
        const ssize_t got = ::read(in, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) error = errno;
        if (got <= 0) break;
        error = WriteAll(fd, buffer.data(), static_cast<std::size_t>(got));
        if (error != 0) break;
    }
    ::close(in);
    return error;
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

// The folder that holds `file`.
fs::path FolderOf(const fs::path& file) { return file.has_parent_path() ? file.parent_path() : fs::path("."); }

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
    const fs::path folder = FolderOf(target);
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
        const int fd = OpenRetried(path, O_RDWR | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, mode);
        if (fd >= 0) {
            made = path;
            return fd;
        }
        if (errno != EEXIST) return -1;
    }
    errno = EEXIST;
    return -1;
}

// Whether the file open as `fd` holds `size` bytes and, where `reads`, comes
// out as a whole PDF when read back (a file the user may write but not read
// is checked by its size alone).
bool SameWholeReport(int fd, bool reads, off_t size) {
    struct stat status {};
    return ::fstat(fd, &status) == 0 && status.st_size == size && (!reads || PdfFileIsWhole(fd));
}

// The rename that put `file` in place made lasting.
void SyncFolder(const fs::path& file) {
    const int fd = OpenRetried(FolderOf(file), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// `path` open for writing, and for reading too where the user may read it.
int OpenForWriting(const fs::path& path, bool& reads) {
    int fd = OpenRetried(path, O_RDWR | O_NOCTTY | O_CLOEXEC);
    reads = fd >= 0;
    if (fd < 0 && errno == EACCES) fd = OpenRetried(path, O_WRONLY | O_NOCTTY | O_CLOEXEC);
    return fd;
}

// Whether the file open as `fd` has an access list or another extended
// attribute, which a new file would not have; a file system without them
// has none.
bool HasAttributes(int fd) {
    const ssize_t names = ::flistxattr(fd, nullptr, 0);
    return names != 0 && !(names < 0 && (errno == ENOTSUP || errno == ENOSYS));
}

// Gives the new file `fresh` the owner, group and mode of `earlier`; false
// where it cannot take them all (another user's file, a group the user is
// not in, a set-group-ID bit the system drops).
bool TakeOwnerGroupAndMode(int fresh, const struct stat& earlier) {
    // Only root may give a file to someone else; a user keeps his own.
    const uid_t owner = earlier.st_uid == ::geteuid() ? static_cast<uid_t>(-1) : earlier.st_uid;
    if (::fchown(fresh, owner, earlier.st_gid) != 0) return false;
    if (::fchmod(fresh, earlier.st_mode & 07777) != 0) return false;
    struct stat now {};
    return ::fstat(fresh, &now) == 0 && now.st_uid == earlier.st_uid && now.st_gid == earlier.st_gid &&
           (now.st_mode & 07777) == (earlier.st_mode & 07777);
}

// Whether `file`'s folder keeps every name it holds (its append-only flag
// set): a file made in it could be neither renamed nor removed again.
bool FolderKeepsItsNames(const fs::path& file) {
    const int fd = OpenRetried(FolderOf(file), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    const bool kept = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 && (flags & FS_APPEND_FL) != 0;
    ::close(fd);
    return kept;
}

// Bytes rounded up to whole blocks of `block` bytes.
std::uintmax_t Blocks(std::uintmax_t bytes, std::uintmax_t block) { return (bytes + block - 1) / block; }

}  // namespace

OutputFile::OutputFile(const fs::path& name) : name_(name) {
    const OutputTarget target = FindTarget(name);
    if (!target.Followed) {
        // Not blocking in the open: a pipe without a reader fails at once
        // rather than wait for one; the writes then block as usual.
        fd_ = OpenRetried(name, O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
        if (fd_ < 0) Fail("the output file could not be opened", errno);
        const int flags = ::fcntl(fd_, F_GETFL);
        if (flags < 0 || ::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK) < 0) {
            const int error = errno;
            Close();
            Fail("the output file could not be set up", error);
        }
        return;
    }
    way_ = Way::Replace;
    target_ = target.Path;
    if (!target.Exists) {
        if (FolderKeepsItsNames(target_)) Fail("the output file could not be made", EPERM);
        fd_ = CreateBeside(target_, 0666, fresh_);
        if (fd_ < 0) Fail("the output file could not be made", errno);
        fdReads_ = true;
        return;
    }
    // A file the user cannot write is not replaced either.
    earlier_ = OpenForWriting(target_, earlierReads_);
    if (earlier_ < 0) Fail("the output file could not be opened", errno);
    ChooseWayOverEarlier();
}

void OutputFile::ChooseWayOverEarlier() {
    struct stat earlier {};
    if (::fstat(earlier_, &earlier) != 0 || !S_ISREG(earlier.st_mode) || earlier.st_nlink != 1 ||
        HasAttributes(earlier_) || FolderKeepsItsNames(target_)) {
        TakeInPlace();
        return;
    }
    // Private until it has the earlier file's owner and mode. A folder that
    // takes no new file (or no file of this user's) leaves the earlier file
    // to be written over.
    fd_ = CreateBeside(target_, 0600, fresh_);
    if (fd_ < 0) {
        TakeInPlace();
        return;
    }
    fdReads_ = true;
    // A folder's default access list would give the new file one.
    if (!TakeOwnerGroupAndMode(fd_, earlier) || HasAttributes(fd_)) {
        DropFresh();
        TakeInPlace();
    }
}

void OutputFile::TakeInPlace() {
    way_ = Way::InPlace;
    fd_ = earlier_;
    fdReads_ = earlierReads_;
    earlier_ = -1;
}

OutputFile::~OutputFile() {
    if (!committed_) Close();
}

PrintFailure OutputFile::Failed(int error) const {
    PrintFailure failure;
    failure.Reason = PrintFailureReason::System;
    failure.File = name_.string();
    failure.Error = error;
    return failure;
}

void OutputFile::Fail(const char* what, int error) const { throw PrintError(what, Failed(error)); }

void OutputFile::Fail(const char* what, PrintFailureReason reason) const {
    PrintFailure failure = Failed(0);
    failure.Reason = reason;
    throw PrintError(what, std::move(failure));
}

void OutputFile::Commit(const fs::path& report) {
    struct stat written {};
    if (::stat(report.c_str(), &written) != 0) Fail("the report cannot be read back", errno);
    if (way_ == Way::InPlace) {
        CommitInPlace(report, written.st_size);
        return;
    }
    if (const int error = CopyInto(fd_, report)) Fail("the report could not be written to its file", error);
    if (way_ == Way::Direct) {
        CloseWritten();
        committed_ = true;
        return;
    }
    SyncCheckAndClose(written.st_size);
    if (::rename(fresh_.c_str(), target_.c_str()) != 0) {
        const int error = errno;
        // Refused (a file mounted over its name, say): the earlier file is
        // written over instead.
        if (earlier_ < 0) Fail("the report's file could not be put in place", error);
        DropFresh();
        TakeInPlace();
        CommitInPlace(report, written.st_size);
        return;
    }
    fresh_.clear();
    SyncFolder(target_);
    Close();
    committed_ = true;
}

void OutputFile::CommitInPlace(const fs::path& report, off_t size) {
    // A full disk fails here, before a byte of the earlier file is written
    // over.
    ReserveRoom(size);
    if (const int error = CopyInto(fd_, report)) Fail("the report could not be written to its file", error);
    // What the earlier file held beyond the report goes.
    if (::ftruncate(fd_, size) != 0) Fail("the report's file could not be cut to its length", errno);
    SyncCheckAndClose(size);
    committed_ = true;
}

void OutputFile::SyncCheckAndClose(off_t size) {
    // Errors of writing a file back may only show here.
    if (::fsync(fd_) != 0) Fail("the report's file could not be synced", errno);
    if (!SameWholeReport(fd_, fdReads_, size)) {
        Fail("the report's file does not read back whole", PrintFailureReason::NotReadBackWhole);
    }
    CloseWritten();
}

void OutputFile::CloseWritten() {
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) Fail("the report's file could not be closed", errno);
}

void OutputFile::ReserveRoom(off_t size) {
    if (::fallocate(fd_, FALLOC_FL_KEEP_SIZE, 0, size) == 0) return;
    if (errno != EOPNOTSUPP && errno != ENOSYS) Fail("no room for the report in its file", errno);
    // Where nothing can be reserved, the free room is counted instead: the
    // report's blocks beyond those the file has already, and room for the
    // blocks that list them (one for every block's worth of block numbers,
    // and a few more).
    struct stat status {};
    struct statvfs room {};
    if (::fstat(fd_, &status) != 0 || ::fstatvfs(fd_, &room) != 0 || room.f_blocks == 0 || room.f_frsize == 0) {
        Fail("the room for the report can be neither reserved nor counted", PrintFailureReason::RoomNotReserved);
    }
    const std::uintmax_t block = room.f_frsize;
    const std::uintmax_t held = Blocks(static_cast<std::uintmax_t>(status.st_blocks) * 512, block);
    const std::uintmax_t wanted = Blocks(static_cast<std::uintmax_t>(size), block);
    const std::uintmax_t more = wanted > held ? wanted - held : 0;
    const std::uintmax_t needed = more == 0 ? 0 : more + more / std::max<std::uintmax_t>(block / 4, 1) + 3;
    if (static_cast<std::uintmax_t>(room.f_bavail) < needed) Fail("no room for the report in its file", ENOSPC);
}

void OutputFile::DropFresh() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!fresh_.empty()) ::unlink(fresh_.c_str());
    fresh_.clear();
}

void OutputFile::Close() {
    DropFresh();
    if (earlier_ >= 0) ::close(earlier_);
    earlier_ = -1;
}

}  // namespace k26
