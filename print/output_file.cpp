#include "print/output_file.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <pthread.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "print/new_file_room.h"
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

InPlaceFault& Fault() {
    static InPlaceFault fault;
    return fault;
}

// What the tests' fault says of a step of writing over in place; 0, go on.
int FaultAt(InPlaceStep step, std::uintmax_t written) { return Fault() ? Fault()(step, written) : 0; }

// `call` again while a signal breaks it off; the errno value of its
// failure, else 0.
template <typename Call>
int Retried(Call call) {
    while (call() != 0) {
        if (errno != EINTR) return errno;
    }
    return 0;
}

// Every byte of `bytes` into `fd`, counting in `written` what went; the
// errno value of the first write that fails, else 0. `inPlace`: the earlier
// file written over, whose writes the tests' fault may fail.
int WriteAll(int fd, const char* bytes, std::size_t count, bool inPlace, std::uintmax_t& written) {
    while (count > 0) {
        if (const int error = inPlace ? FaultAt(InPlaceStep::Write, written) : 0) return error;
        const ssize_t went = ::write(fd, bytes, count);
        if (went < 0 && errno == EINTR) continue;
        if (went < 0) return errno;
        // A write that takes nothing would never end.
        if (went == 0) return EIO;
        bytes += went;
        count -= static_cast<std::size_t>(went);
        written += static_cast<std::uintmax_t>(went);
    }
    return 0;
}

// Every byte of the file `from` into `fd`, counting in `written` what went;
// the errno value of what failed, else 0.
int CopyInto(int fd, const fs::path& from, bool inPlace, std::uintmax_t& written) {
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return errno;
    const PipeSignalHeld held;
    std::vector<char> buffer(65536);
    int error = 0;
    for (;;) {
        const ssize_t got = ::read(in, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) error = errno;
        if (got <= 0) break;
        error = WriteAll(fd, buffer.data(), static_cast<std::size_t>(got), inPlace, written);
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

// `count` bytes of `fd` from `at` on into `into`; false where they cannot
// all be read.
bool ReadAt(int fd, char* into, std::size_t count, off_t at) {
    while (count > 0) {
        const ssize_t got = ::pread(fd, into, count, at);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        into += got;
        count -= static_cast<std::size_t>(got);
        at += got;
    }
    return true;
}

// Whether the file open as `fd` holds `size` bytes and, where `reads`, the
// very bytes of the file `report` (a file the user may write but not read
// is checked by its size alone).
bool HoldsTheReport(int fd, bool reads, const fs::path& report, off_t size) {
    struct stat status {};
    if (::fstat(fd, &status) != 0 || status.st_size != size) return false;
    if (!reads) return true;
    const int in = OpenRetried(report, O_RDONLY | O_CLOEXEC);
    if (in < 0) return false;
    constexpr std::size_t kPiece = 65536;
    std::vector<char> expected(kPiece), got(kPiece);
    bool same = true;
    for (off_t at = 0; same && at < size; at += static_cast<off_t>(kPiece)) {
        const std::size_t count = static_cast<std::size_t>(std::min<off_t>(size - at, kPiece));
        same = ReadAt(in, expected.data(), count, at) && ReadAt(fd, got.data(), count, at) &&
               std::equal(expected.begin(), expected.begin() + static_cast<std::ptrdiff_t>(count), got.begin());
    }
    ::close(in);
    return same;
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

using AttributeValues = std::map<std::string, std::string>;

// The extended attributes of the file open as `fd` (an access list, a
// security label, a user's own) by name, with their values; a file system
// without them gives none. Nothing where they cannot all be read.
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

// How long a job waits for another that writes the same file over: much
// longer than writing a report takes, short enough for the user to wait.
std::chrono::milliseconds& LockWait() {
    static std::chrono::milliseconds wait = std::chrono::seconds(5);
    return wait;
}

}  // namespace

void SetInPlaceFault(InPlaceFault fault) { Fault() = std::move(fault); }

std::chrono::milliseconds SetLockWait(std::chrono::milliseconds wait) { return std::exchange(LockWait(), wait); }

OutputFile::OutputFile(const fs::path& name) : name_(name) {
    const OutputTarget target = FindTarget(name);
    if (!target.Followed) {
        // Not blocking in the open: a pipe without a reader fails at once
        // rather than wait for one; the writes then block as usual.
        direct_.Fd = OpenRetried(name, O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
        if (direct_.Fd < 0) Fail("the output file could not be opened", errno);
        const int flags = ::fcntl(direct_.Fd, F_GETFL);
        if (flags < 0 || ::fcntl(direct_.Fd, F_SETFL, flags & ~O_NONBLOCK) < 0) {
            const int error = errno;
            Close();
            Fail("the output file could not be set up", error);
        }
        return;
    }
    target_ = target.Path;
    if (!target.Exists) {
        way_ = Way::NewFile;
        if (FolderKeepsItsNames(target_)) Fail("the output file could not be made", EPERM);
        fresh_.Fd = CreateBeside(target_, 0666, freshName_);
        if (fresh_.Fd < 0) Fail("the output file could not be made", errno);
        fresh_.Reads = true;
        return;
    }
    // A file the user cannot write is not replaced either.
    earlier_.Fd = OpenForWriting(target_, earlier_.Reads);
    if (earlier_.Fd < 0) Fail("the output file could not be opened", errno);
    ChooseWayOverEarlier();
}

void OutputFile::ChooseWayOverEarlier() {
    way_ = Way::InPlace;
    struct stat earlier {};
    if (::fstat(earlier_.Fd, &earlier) != 0 || !S_ISREG(earlier.st_mode) || earlier.st_nlink != 1 ||
        FolderKeepsItsNames(target_)) {
        return;
    }
    const std::optional<AttributeValues> attributes = Attributes(earlier_.Fd);
    if (!attributes) return;
    // Private until it has the earlier file's owner and mode. A folder that
    // takes no new file (or no file of this user's) leaves the earlier file
    // to be written over.
    fresh_.Fd = CreateBeside(target_, 0600, freshName_);
    if (fresh_.Fd < 0) return;
    fresh_.Reads = true;
    // What the folder gives a new file (a default access list, a security
    // label) must be all the earlier file has, and the same; the mode taken
    // sets the access list's entries as it set the earlier file's.
    if (TakeOwnerGroupAndMode(fresh_.Fd, earlier) && Attributes(fresh_.Fd) == attributes) {
        way_ = Way::Replace;
        return;
    }
    DropFresh();
}

OutputFile::~OutputFile() {
    if (!committed_) Close();
}

PrintFailure OutputFile::Failed(int error) const {
    PrintFailure failure;
    failure.Reason = PrintFailureReason::System;
    failure.File = name_.string();
    failure.Error = error;
    failure.HoldsPartOfReport = overwritten_;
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
    std::uintmax_t copied = 0;
    switch (way_) {
        case Way::Direct:
            if (const int error = CopyInto(direct_.Fd, report, false, copied)) {
                Fail("the report could not be written to its file", error);
            }
            CloseWritten(direct_);
            committed_ = true;
            return;
        case Way::InPlace:
            CommitInPlace(report, written.st_size);
            return;
        case Way::NewFile:
        case Way::Replace:
            break;
    }
    if (const int error = CopyInto(fresh_.Fd, report, false, copied)) {
        Fail("the report could not be written to its file", error);
    }
    SyncCheckAndClose(fresh_, report, written.st_size);
    if (::rename(freshName_.c_str(), target_.c_str()) != 0) {
        const int error = errno;
        // Refused (a file mounted over its name, say): the earlier file is
        // written over instead.
        if (way_ == Way::NewFile) Fail("the report's file could not be put in place", error);
        DropFresh();
        way_ = Way::InPlace;
        CommitInPlace(report, written.st_size);
        return;
    }
    freshName_.clear();
    SyncFolder(target_);
    Close();
    committed_ = true;
}

void OutputFile::CommitInPlace(const fs::path& report, off_t size) {
    // Another job writing the file over waits until this one is done, or
    // this one for it.
    LockEarlier();
    // A full disk fails here, before a byte of the earlier file is written
    // over.
    ReserveRoom(size);
    std::uintmax_t written = 0;
    const int error = CopyInto(earlier_.Fd, report, true, written);
    // From its first byte written on, the file holds part of the report
    // until it reads back whole.
    overwritten_ = written > 0;
    if (error != 0) Fail("the report could not be written to its file", error);
    overwritten_ = true;
    // What the earlier file held beyond the report goes.
    if (const int cut = Retried([this, size] { return ::ftruncate(earlier_.Fd, size); })) {
        Fail("the report's file could not be cut to its length", cut);
    }
    SyncCheckAndClose(earlier_, report, size);
    committed_ = true;
}

void OutputFile::LockEarlier() {
    const auto until = std::chrono::steady_clock::now() + LockWait();
    for (;;) {
        if (::flock(earlier_.Fd, LOCK_EX | LOCK_NB) == 0) return;
        const int error = errno;
        if (error == EINTR) continue;
        // A file system that locks nothing: what was written is still read
        // back against the report.
        if (error == ENOLCK || error == EOPNOTSUPP || error == EINVAL) return;
        if (error != EWOULDBLOCK) Fail("the report's file could not be locked", error);
        if (std::chrono::steady_clock::now() >= until) {
            Fail("another job keeps the report's file locked", PrintFailureReason::FileLocked);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

void OutputFile::ReserveRoom(off_t size) {
    // The free room is counted as a new file of the report's size would
    // need, whatever the earlier file holds: a file system that copies on
    // write (btrfs) puts the new bytes beside the old ones, and not every
    // block an earlier file holds is one of its data.
    struct statvfs room {};
    const bool counted = ::fstatvfs(earlier_.Fd, &room) == 0 && room.f_blocks != 0 && room.f_frsize != 0;
    if (counted &&
        static_cast<std::uintmax_t>(room.f_bavail) < NewFileBlocks(static_cast<std::uintmax_t>(size), room.f_frsize)) {
        Fail("no room for the report in its file", ENOSPC);
    }
    // Reserved as well where the file system can, for the room another
    // program may take meanwhile.
    const int error = Retried([this, size] { return ::fallocate(earlier_.Fd, FALLOC_FL_KEEP_SIZE, 0, size); });
    if (error == 0) return;
    if (error != EOPNOTSUPP && error != ENOSYS) Fail("no room for the report in its file", error);
    if (!counted) {
        Fail("the room for the report can be neither reserved nor counted", PrintFailureReason::RoomNotReserved);
    }
}

void OutputFile::SyncCheckAndClose(OpenFile& file, const fs::path& report, off_t size) {
    const bool inPlace = way_ == Way::InPlace;
    const auto whole = static_cast<std::uintmax_t>(size);
    // Errors of writing a file back may only show here.
    int error = inPlace ? FaultAt(InPlaceStep::Sync, whole) : 0;
    if (error == 0) error = Retried([&file] { return ::fsync(file.Fd); });
    if (error != 0) Fail("the report's file could not be synced", error);
    if ((inPlace && FaultAt(InPlaceStep::ReadBack, whole) != 0) || !HoldsTheReport(file.Fd, file.Reads, report, size)) {
        Fail("the report's file does not read back whole", PrintFailureReason::NotReadBackWhole);
    }
    // Read back whole: the file holds the report.
    overwritten_ = false;
    CloseWritten(file);
}

void OutputFile::CloseWritten(OpenFile& file) {
    const int fd = file.Fd;
    file.Fd = -1;
    if (::close(fd) != 0) Fail("the report's file could not be closed", errno);
}

void OutputFile::DropFresh() {
    if (fresh_.Fd >= 0) ::close(fresh_.Fd);
    fresh_.Fd = -1;
    if (!freshName_.empty()) ::unlink(freshName_.c_str());
    freshName_.clear();
}

void OutputFile::Close() {
    DropFresh();
    for (OpenFile* file : {&earlier_, &direct_}) {
        if (file->Fd >= 0) ::close(file->Fd);
        file->Fd = -1;
    }
}

}  // namespace k26
