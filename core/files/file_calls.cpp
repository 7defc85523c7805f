/*
 * Wraps open, write, pwrite and pread so that an EINTR interruption repeats the call and a partial
 * transfer carries on from where it stopped. It also holds SIGPIPE back for a scope.
 */
#include "core/files/file_calls.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

namespace k26 {

int OpenRetried(const std::filesystem::path& path, int flags, mode_t mode) {
    int fd;
    do {
        fd = ::open(path.c_str(), flags, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

int WriteAll(int fd, const char* bytes, std::size_t count, off_t at, std::size_t& written) {
    while (count > 0) {
        // A negative `at` writes at the file's own offset; otherwise pwrite leaves that offset
        // alone, and `at` is advanced by hand.
        const ssize_t went = at < 0 ? ::write(fd, bytes, count) : ::pwrite(fd, bytes, count, at);
        if (went < 0 && errno == EINTR) continue;
        if (went < 0) return errno;
        // A write that takes nothing would never end.
        if (went == 0) return EIO;
        bytes += went;
        count -= static_cast<std::size_t>(went);
        written += static_cast<std::size_t>(went);
        if (at >= 0) at += went;
    }
    return 0;
}

bool ReadAt(int fd, char* into, std::size_t count, off_t at) {
    while (count > 0) {
        const ssize_t got = ::pread(fd, into, count, at);
        if (got < 0 && errno == EINTR) continue;
        // Zero bytes read means the file ended before `count` bytes, which counts as a failure.
        if (got <= 0) return false;
        into += got;
        count -= static_cast<std::size_t>(got);
        at += got;
    }
    return true;
}

std::filesystem::path FolderOf(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

PipeSignalHeld::PipeSignalHeld() {
    sigemptyset(&pipe_);
    sigaddset(&pipe_, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe_, &previous_);
    sigset_t pending;
    sigpending(&pending);
    // Whether SIGPIPE was already pending here decides whether the destructor consumes a pending
    // one.
    wasPending_ = sigismember(&pending, SIGPIPE) == 1;
}

PipeSignalHeld::~PipeSignalHeld() {
    sigset_t pending;
    sigpending(&pending);
    if (!wasPending_ && sigismember(&pending, SIGPIPE) == 1) {
        const timespec now{};
        // A zero timeout makes sigtimedwait take the pending SIGPIPE without waiting.
        while (sigtimedwait(&pipe_, nullptr, &now) < 0 && errno == EINTR) {
        }
    }
    pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
}

}  // namespace k26
