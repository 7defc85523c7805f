#pragma once
// System calls on files as the writer needs them: retried while a signal
// breaks them off, and a write or a read carried on until every byte went.
#include <signal.h>
#include <sys/types.h>

#include <cerrno>
#include <cstddef>
#include <filesystem>

namespace k26 {

// `call` again while a signal breaks it off; the errno value of its
// failure, else 0.
template <typename Call>
int Retried(Call call) {
    while (call() != 0) {
        if (errno != EINTR) return errno;
    }
    return 0;
}

// open(2), retried; -1 with errno set where it fails.
int OpenRetried(const std::filesystem::path& path, int flags, mode_t mode = 0);

// `count` bytes of `bytes` into `fd` at `at` (-1: at its current offset),
// counting what went in `written`; the errno value of the first write that
// fails, else 0.
int WriteAll(int fd, const char* bytes, std::size_t count, off_t at, std::size_t& written);

// `count` bytes of `fd` from `at` on into `into`; false where they cannot
// all be read.
bool ReadAt(int fd, char* into, std::size_t count, off_t at);

// The folder that holds `file`.
std::filesystem::path FolderOf(const std::filesystem::path& file);

// SIGPIPE held back while it lives, so that a write into a pipe whose reader
// has gone fails with EPIPE instead of ending the program; a SIGPIPE raised
// meanwhile is taken from the thread before the mask is restored.
class PipeSignalHeld {
public:
    PipeSignalHeld();
    ~PipeSignalHeld();
    PipeSignalHeld(const PipeSignalHeld&) = delete;
    PipeSignalHeld& operator=(const PipeSignalHeld&) = delete;

private:
    sigset_t pipe_;
    sigset_t previous_;
    bool wasPending_ = false;
};

}  // namespace k26
