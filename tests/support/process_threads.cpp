/*
 * Helpers for tests that fork: they count the threads of this process through /proc, read a pipe
 * until every writer has closed it, and wait for a child to end. ReadToEnd and WaitEnded retry a
 * call that a signal interrupts.
 */
#include "process_threads.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace k26::test {

std::size_t ThreadsOfThisProcess() {
    std::size_t count = 0;
    std::error_code ec;
    // Each entry of /proc/self/task is one thread. Any error stops the count, and an error opening
    // the folder gives 0.
    for (auto it = std::filesystem::directory_iterator("/proc/self/task", ec); !ec && it != decltype(it){};
         it.increment(ec))
        ++count;
    return count;
}

std::string ReadToEnd(int fd) {
    std::string said;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        // Zero means end of file; a read error also stops here.
        if (got <= 0) break;
        said.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return said;
}

int WaitEnded(pid_t child) {
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

}  // namespace k26::test
