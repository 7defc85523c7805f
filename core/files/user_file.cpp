#include "core/files/user_file.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <linux/magic.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <string>
#include <thread>
#include <utility>

#include "core/files/file_attributes.h"
#include "core/files/file_calls.h"
#include "core/files/file_target.h"
#include "core/files/new_file_room.h"
#include "core/files/user_file_testing.h"

namespace k26 {

namespace fs = std::filesystem;

// The bytes a file is to hold: given, or those of a regular file.
class UserFile::Source {
public:
    explicit Source(const FileContent& content) : bytes_(content.Bytes) {
        if (content.From.empty()) return;
        fd_ = OpenRetried(content.From, O_RDONLY | O_CLOEXEC);
        struct stat status {};
        if (fd_ < 0 || ::fstat(fd_, &status) != 0) {
            error_ = errno;
            return;
        }
        size_ = status.st_size;
    }
    ~Source() {
        if (fd_ >= 0) ::close(fd_);
    }
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;

    // Why the file cannot be read; 0 where it can, or the bytes are given.
    int Error() const { return error_; }
    off_t Size() const { return fd_ >= 0 ? size_ : static_cast<off_t>(bytes_.size()); }
    bool Read(off_t at, char* into, std::size_t count) const {
        if (fd_ >= 0) return ReadAt(fd_, into, count, at);
        if (at < 0 || static_cast<std::size_t>(at) + count > bytes_.size()) return false;
        std::copy_n(bytes_.begin() + at, count, into);
        return true;
    }

private:
    std::span<const std::uint8_t> bytes_;
    int fd_ = -1;
    off_t size_ = 0;
    int error_ = 0;
};

namespace {

constexpr std::size_t kPiece = 65536;

// `name` open for writing, and for reading too where the user may read it.
int OpenForWriting(const fs::path& path, bool& reads) {
    int fd = OpenRetried(path, O_RDWR | O_NOCTTY | O_CLOEXEC);
    reads = fd >= 0;
    if (fd < 0 && errno == EACCES) fd = OpenRetried(path, O_WRONLY | O_NOCTTY | O_CLOEXEC);
    return fd;
}

// The rename or the link that put `file` in place made lasting.
void SyncFolder(const fs::path& file) {
    if (FileStepFault({FileStep::SyncFolder, false, 0, file}) != 0) return;
    const int fd = OpenRetried(FolderOf(file), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Whether the file system of `fd` writes a file over beside its old bytes,
// so that the room a file holds promises nothing for writing it over.
bool CopiesOnWrite(int fd) {
    struct statfs system {};
    if (::fstatfs(fd, &system) != 0) return false;
    constexpr long kBcachefs = 0xca451a4e;
    constexpr long kZfs = 0x2fc12fc1;
    constexpr long kNilfs = 0x3434;
    const auto type = static_cast<long>(system.f_type);
    return type == static_cast<long>(BTRFS_SUPER_MAGIC) || type == kBcachefs || type == kZfs || type == kNilfs;
}

// The bytes of `fd` from `at` on, `count` of them, equal to `expected`'s
// from `from` on.
template <typename Expected>
bool SameBytes(int fd, off_t at, off_t count, Expected expected) {
    std::vector<char> want(kPiece), got(kPiece);
    for (off_t done = 0; done < count;) {
        const auto piece = static_cast<std::size_t>(std::min<off_t>(count - done, kPiece));
        if (!expected(done, want.data(), piece) || !ReadAt(fd, got.data(), piece, at + done) ||
            !std::equal(want.begin(), want.begin() + static_cast<std::ptrdiff_t>(piece), got.begin())) {
            return false;
        }
        done += static_cast<off_t>(piece);
    }
    return true;
}

}  // namespace

UserFile::UserFile(const fs::path& name, UserFileOptions options) : name_(name), options_(std::move(options)) {
    OpenTarget();
}

void UserFile::OpenTarget() {
    const FileTarget target = FindTarget(name_);
    if (!target.Followed) {
        if (!options_.WritesDevices) {
            if (target.Error != 0 && target.Error != ENOENT) Fail("the file cannot be looked at", target.Error);
            Fail("the name is no regular file", FileFailureReason::NotRegular);
        }
        way_ = Way::Direct;
        // Not blocking in the open: a pipe without a reader fails at once
        // rather than wait for one; the writes then block as usual.
        direct_.Fd = OpenRetried(name_, O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
        if (direct_.Fd < 0) Fail("the file could not be opened", errno);
        const int flags = ::fcntl(direct_.Fd, F_GETFL);
        if (flags < 0 || ::fcntl(direct_.Fd, F_SETFL, flags & ~O_NONBLOCK) < 0) {
            const int error = errno;
            CloseAll();
            Fail("the file could not be set up", error);
        }
        return;
    }
    target_ = target.Path;
    if (!target.Exists) {
        way_ = Way::NewFile;
        // Told now rather than once the content is whole: the new file is
        // made only then, so that a job ended meanwhile leaves nothing.
        if (FolderKeepsItsNames(target_)) Fail("the file could not be made", EPERM);
        if (::faccessat(AT_FDCWD, FolderOf(target_).c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
            Fail("the file could not be made", errno);
        }
        return;
    }
    way_ = Way::InPlace;
    // A file the user cannot write is not replaced either.
    earlier_.Fd = OpenForWriting(target_, earlier_.Reads);
    if (earlier_.Fd < 0) Fail("the file could not be opened", errno);
}

UserFile::~UserFile() {
    // Unfinished: a new file made goes, an earlier file is let go unchanged.
    CloseAll();
}

FileFailure UserFile::Failed(int error) const {
    FileFailure failure;
    failure.Reason = FileFailureReason::System;
    failure.File = name_.string();
    failure.Error = error;
    failure.HoldsPart = overwritten_;
    return failure;
}

void UserFile::Fail(const char* what, int error) const { throw FileWriteError(what, Failed(error)); }

void UserFile::Fail(const char* what, FileFailureReason reason) const {
    FileFailure failure = Failed(0);
    failure.Reason = reason;
    throw FileWriteError(what, std::move(failure));
}

void UserFile::Commit(const FileContent& content) {
    Prepare(content);
    Finish();
}

void UserFile::Prepare(const FileContent& content) {
    source_ = std::make_unique<Source>(content);
    keepsTail_ = content.KeepsTail;
    if (source_->Error() != 0) Fail("the content cannot be read", source_->Error());
    prepared_ = true;
    if (way_ == Way::Direct) return;
    // Another writer that replaced the file while this one waited for its
    // lock leaves the name to another file: then that one is written.
    for (int round = 0;; ++round) {
        if (earlier_.Fd < 0) {
            PrepareNew();
            return;
        }
        LockEarlier();
        if (EarlierStillNamed()) break;
        if (round == 8) Fail("the file keeps being replaced", FileFailureReason::FileLocked);
        ::close(std::exchange(earlier_.Fd, -1));
        OpenTarget();
    }
    if (::fstat(earlier_.Fd, &earlierStatus_) != 0) Fail("the file cannot be looked at", errno);
    tail_ = keepsTail_ ? std::max<off_t>(earlierStatus_.st_size - source_->Size(), 0) : 0;
    if (!PrepareReplace()) PrepareInPlace();
}

void UserFile::Finish() {
    if (!prepared_ || finished_) return;
    switch (way_) {
        case Way::Direct: WriteDirect(); break;
        case Way::InPlace: WriteInPlace(); break;
        case Way::NewFile:
        case Way::Replace:
            if (const int error = fresh_.PutAt(target_, way_ == Way::Replace)) {
                // A rename refused (a file mounted over its name, say): the
                // earlier file is written over instead.
                if (way_ == Way::NewFile) Fail("the file could not be given its name", error);
                fresh_.Drop();
                PrepareInPlace();
                WriteInPlace();
                break;
            }
            SyncFolder(target_);
            break;
    }
    finished_ = true;
}

void UserFile::WriteDirect() {
    const PipeSignalHeld held;
    std::vector<char> piece(kPiece);
    std::size_t written = 0;
    for (off_t at = 0; at < source_->Size();) {
        const auto count = static_cast<std::size_t>(std::min<off_t>(source_->Size() - at, kPiece));
        if (!source_->Read(at, piece.data(), count)) Fail("the content cannot be read", EIO);
        if (const int error = WriteAll(direct_.Fd, piece.data(), count, -1, written)) {
            Fail("the file could not be written", error);
        }
        at += static_cast<off_t>(count);
    }
    const int fd = std::exchange(direct_.Fd, -1);
    if (::close(fd) != 0) Fail("the file could not be closed", errno);
}

void UserFile::LockEarlier() {
    const auto until = std::chrono::steady_clock::now() + LockWait();
    bool waited = false;
    struct WaitEnd {
        const UserFileOptions& options;
        bool& waited;
        ~WaitEnd() {
            if (waited && options.Waiting) options.Waiting(false);
        }
    } end{options_, waited};
    for (;;) {
        if (::flock(earlier_.Fd, LOCK_EX | LOCK_NB) == 0) return;
        const int error = errno;
        if (error == EINTR) continue;
        // A file system that locks nothing: what was written is still read
        // back against the content.
        if (error == ENOLCK || error == EOPNOTSUPP || error == EINVAL) return;
        if (error != EWOULDBLOCK) Fail("the file could not be locked", error);
        if (std::chrono::steady_clock::now() >= until) {
            Fail("another program keeps the file locked", FileFailureReason::FileLocked);
        }
        waited = true;
        if (options_.Waiting) options_.Waiting(true);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

bool UserFile::EarlierStillNamed() const {
    struct stat named {}, open {};
    return ::stat(target_.c_str(), &named) == 0 && ::fstat(earlier_.Fd, &open) == 0 && named.st_dev == open.st_dev &&
           named.st_ino == open.st_ino;
}

void UserFile::PrepareNew() {
    way_ = Way::NewFile;
    tail_ = 0;
    if (const int error = fresh_.Make(target_, 0666)) Fail("the file could not be made", error);
    if (const int error = WriteFresh()) Fail("the file could not be written", error);
    SyncAndCheck({fresh_.Fd(), true}, false);
}

bool UserFile::PrepareReplace() {
    const struct stat& earlier = earlierStatus_;
    // The tail is copied from the earlier file, which must then read.
    if (!S_ISREG(earlier.st_mode) || earlier.st_nlink != 1 || (tail_ > 0 && !earlier_.Reads) ||
        FolderKeepsItsNames(target_)) {
        return false;
    }
    const std::optional<AttributeValues> attributes = Attributes(earlier_.Fd);
    if (!attributes) return false;
    // Private until it has the earlier file's owner and mode. A folder that
    // takes no new file (or no file of this user's) leaves the earlier file
    // to be written over.
    if (fresh_.Make(target_, 0600) != 0) return false;
    // What the folder gives a new file (a default access list, a security
    // label) must be all the earlier file has, and the same; the mode taken
    // sets the access list's entries as it set the earlier file's.
    if (!TakeOwnerGroupAndMode(fresh_.Fd(), earlier) || Attributes(fresh_.Fd()) != attributes) {
        fresh_.Drop();
        return false;
    }
    way_ = Way::Replace;
    // Kept to be put back, should a file written together with this one
    // fail.
    if (options_.KeepsEarlierBytes) KeepEarlier(earlier.st_size);
    if (const int error = WriteFresh()) Fail("the file could not be written", error);
    SyncAndCheck({fresh_.Fd(), true}, false);
    return true;
}

void UserFile::PrepareInPlace() {
    way_ = Way::InPlace;
    const off_t head = source_->Size();
    // A full disk fails here, before a byte of the earlier file is written
    // over.
    CountAndReserveRoom(keepsTail_ ? std::max(head, earlierStatus_.st_size) : head);
    if (clone_ < 0 && options_.KeepsEarlierBytes) {
        KeepEarlier(keepsTail_ ? std::min(head, earlierStatus_.st_size) : earlierStatus_.st_size);
    }
}

int UserFile::WriteFresh() {
    std::vector<char> piece(kPiece);
    std::size_t written = 0;
    const off_t head = source_->Size();
    for (off_t at = 0; at < head + tail_;) {
        // A piece lies in the content or in the tail, never across.
        const off_t end = at < head ? head : head + tail_;
        const auto count = static_cast<std::size_t>(std::min<off_t>(end - at, kPiece));
        const bool read =
            at < head ? source_->Read(at, piece.data(), count) : ReadAt(earlier_.Fd, piece.data(), count, at);
        if (!read) return EIO;
        if (const int fault = FileStepFault({FileStep::Write, false, written, target_})) return fault;
        if (const int error = WriteAll(fresh_.Fd(), piece.data(), count, at, written)) return error;
        at += static_cast<off_t>(count);
    }
    return 0;
}

void UserFile::SyncAndCheck(const OpenFile& file, bool inPlace) {
    const off_t head = source_->Size();
    // In place, a tail kept is the earlier file's own and is not read again.
    const off_t size = inPlace ? (keepsTail_ ? std::max(head, earlierStatus_.st_size) : head) : head + tail_;
    const auto whole = static_cast<std::uintmax_t>(size);
    // Errors of writing a file back may only show here.
    int error = FileStepFault({FileStep::Sync, inPlace, whole, target_});
    if (error == 0) error = Retried([&file] { return ::fsync(file.Fd); });
    if (error != 0) Fail("the file could not be synced", error);
    bool same = FileStepFault({FileStep::ReadBack, inPlace, whole, target_}) == 0;
    struct stat status {};
    same = same && ::fstat(file.Fd, &status) == 0 && status.st_size == size;
    if (same && file.Reads) {
        same = SameBytes(file.Fd, 0, head,
                         [this](off_t at, char* into, std::size_t count) { return source_->Read(at, into, count); });
        if (same && !inPlace && tail_ > 0) {
            same = SameBytes(file.Fd, head, tail_, [this, head](off_t at, char* into, std::size_t count) {
                return ReadAt(earlier_.Fd, into, count, head + at);
            });
        }
    }
    if (!same) Fail("the file does not read back whole", FileFailureReason::NotReadBackWhole);
}

void UserFile::WriteInPlace() {
    const off_t head = source_->Size();
    std::vector<char> piece(kPiece);
    std::size_t written = 0;
    // From its first byte written on, the file holds part of the content
    // until it reads back whole or is put back.
    const auto failed = [&](const char* what, int error) {
        overwritten_ = written > 0 && !PutBackInPlace();
        Fail(what, error);
    };
    for (off_t at = 0; at < head;) {
        const auto count = static_cast<std::size_t>(std::min<off_t>(head - at, kPiece));
        if (!source_->Read(at, piece.data(), count)) failed("the content cannot be read", EIO);
        if (const int fault = FileStepFault({FileStep::Write, true, written, target_})) {
            failed("the file could not be written", fault);
        }
        if (const int error = WriteAll(earlier_.Fd, piece.data(), count, at, written)) {
            failed("the file could not be written", error);
        }
        at += static_cast<off_t>(count);
    }
    // What the earlier file held beyond the content goes, unless it stays.
    if (!keepsTail_) {
        int cut = FileStepFault({FileStep::Truncate, true, written, target_});
        if (cut == 0) cut = Retried([this, head] { return ::ftruncate(earlier_.Fd, head); });
        // An empty content over a longer file has changed it from here on.
        if (cut != 0) failed("the file could not be cut to its length", cut);
    }
    try {
        SyncAndCheck(earlier_, true);
    } catch (const FileWriteError& error) {
        overwritten_ = !PutBackInPlace();
        FileFailure failure = error.Failure();
        failure.HoldsPart = overwritten_;
        throw FileWriteError(error.what(), failure);
    }
}

void UserFile::CountAndReserveRoom(off_t size) {
    // The free room is counted as a new file of the content's size would
    // need, whatever the earlier file holds: not every block an earlier file
    // holds is one of its data.
    struct statvfs room {};
    const bool counted = ::fstatvfs(earlier_.Fd, &room) == 0 && room.f_blocks != 0 && room.f_frsize != 0;
    if (counted &&
        static_cast<std::uintmax_t>(room.f_bavail) < NewFileBlocks(static_cast<std::uintmax_t>(size), room.f_frsize)) {
        Fail("no room for the file", ENOSPC);
    }
    // A file system that copies on write puts the new bytes beside the old
    // ones, and may have none left when it still counts room as free: it is
    // written over only with a copy that shares the earlier file's blocks
    // kept, to put back.
    if (CopiesOnWrite(earlier_.Fd)) {
        clone_ = OpenRetried(FolderOf(target_), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
        int error = clone_ < 0 ? errno : 0;
        if (error == 0 && ::ioctl(clone_, FICLONE, earlier_.Fd) != 0) error = errno;
        if (error != 0) {
            if (clone_ >= 0) ::close(std::exchange(clone_, -1));
            if (error == ENOSPC || error == EDQUOT) Fail("no room for a copy of the file", error);
            Fail("no copy of the file to put back", FileFailureReason::RoomNotPromised);
        }
    }
    // Reserved as well where the file system can, for the room another
    // program may take meanwhile.
    int error = FileStepFault({FileStep::Reserve, true, 0, target_});
    if (error == 0) error = Retried([this, size] { return ::fallocate(earlier_.Fd, FALLOC_FL_KEEP_SIZE, 0, size); });
    if (error == 0) return;
    if (error != EOPNOTSUPP && error != ENOSYS) Fail("no room for the file", error);
    if (!counted && clone_ < 0) {
        Fail("the room for the file can be neither reserved nor counted", FileFailureReason::RoomNotReserved);
    }
}

void UserFile::KeepEarlier(off_t size) {
    earlierBytes_.reset();
    if (!earlier_.Reads) return;
    std::vector<char> bytes(static_cast<std::size_t>(size));
    if (ReadAt(earlier_.Fd, bytes.data(), bytes.size(), 0)) earlierBytes_ = std::move(bytes);
}

bool UserFile::PutBackInPlace() {
    if (FileStepFault({FileStep::PutBack, true, 0, target_}) != 0) return false;
    const int fd = earlier_.Fd;
    const off_t size = earlierStatus_.st_size;
    if (clone_ >= 0) {
        // The copy's blocks shared again; a file system that clones a whole
        // file only over an empty one gets it so.
        if (::ioctl(fd, FICLONE, clone_) != 0 &&
            (Retried([fd] { return ::ftruncate(fd, 0); }) != 0 || ::ioctl(fd, FICLONE, clone_) != 0)) {
            return false;
        }
    } else {
        if (!earlierBytes_) return false;
        std::size_t written = 0;
        if (WriteAll(fd, earlierBytes_->data(), earlierBytes_->size(), 0, written) != 0) return false;
    }
    if (Retried([fd, size] { return ::ftruncate(fd, size); }) != 0) return false;
    if (Retried([fd] { return ::fsync(fd); }) != 0) return false;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || status.st_size != size) return false;
    if (!earlierBytes_ || !earlier_.Reads) return true;
    const std::vector<char>& bytes = *earlierBytes_;
    return SameBytes(fd, 0, static_cast<off_t>(bytes.size()), [&bytes](off_t at, char* into, std::size_t count) {
        std::copy_n(bytes.begin() + at, count, into);
        return true;
    });
}

bool UserFile::PutBackReplaced() {
    // The earlier file has no name left to give back: its bytes go into a
    // new file that takes its owner, group and mode, as the one that
    // replaced it did, and that is renamed over it in turn.
    if (!earlierBytes_ || FileStepFault({FileStep::PutBack, false, 0, target_}) != 0) return false;
    FreshFile again;
    if (again.Make(target_, 0600) != 0 || !TakeOwnerGroupAndMode(again.Fd(), earlierStatus_)) return false;
    std::size_t written = 0;
    if (WriteAll(again.Fd(), earlierBytes_->data(), earlierBytes_->size(), 0, written) != 0 ||
        Retried([&again] { return ::fsync(again.Fd()); }) != 0 || again.PutAt(target_, true) != 0) {
        return false;
    }
    SyncFolder(target_);
    return true;
}

bool UserFile::PutBack(FileFailure& failure) {
    failure = Failed(0);
    bool back = false;
    switch (way_) {
        case Way::Direct: break;
        case Way::NewFile: {
            // Only while the name is still the file this made.
            struct stat named {}, made {};
            back = ::lstat(target_.c_str(), &named) == 0 && ::fstat(fresh_.Fd(), &made) == 0 &&
                   named.st_ino == made.st_ino && named.st_dev == made.st_dev &&
                   FileStepFault({FileStep::PutBack, false, 0, target_}) == 0 && ::unlink(target_.c_str()) == 0;
            if (back) SyncFolder(target_);
            break;
        }
        case Way::Replace: back = PutBackReplaced(); break;
        case Way::InPlace:
            back = PutBackInPlace();
            // A file that could not be put back holds the new content whole.
            break;
    }
    if (!back) failure.Error = errno != 0 ? errno : EIO;
    return back;
}

std::optional<FileFailure> WriteUserFile(const fs::path& name, const FileContent& content, UserFileOptions options) {
    try {
        UserFile file(name, std::move(options));
        file.Commit(content);
        return std::nullopt;
    } catch (const FileWriteError& error) {
        return error.Failure();
    }
}

void UserFile::CloseAll() {
    fresh_.Drop();
    for (int* fd : {&earlier_.Fd, &direct_.Fd, &clone_}) {
        if (*fd >= 0) ::close(*fd);
        *fd = -1;
    }
}

}  // namespace k26
