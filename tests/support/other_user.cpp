#include "other_user.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace k26::test {
namespace {

std::size_t ThreadCount() {
    std::size_t count = 0;
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator("/proc/self/task", ec); !ec && it != decltype(it){};
         it.increment(ec))
        ++count;
    return count;
}

bool WriteAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The child's side: become `user`, run the job, hand its result over.
[[noreturn]] void Child(const OtherUser& user, const std::function<std::string()>& job, int out) {
    const bool dropped = ::setgroups(user.Groups.size(), user.Groups.data()) == 0 && ::setgid(user.Gid) == 0 &&
                         ::setuid(user.Uid) == 0 && ::geteuid() == user.Uid && ::getegid() == user.Gid &&
                         ::setuid(0) != 0;
    if (!dropped) {
        WriteAll(out, std::string("!could not become user ") + std::to_string(user.Uid) + ": " + std::strerror(errno));
        ::_exit(2);
    }
    std::string result;
    try {
        result = "=" + job();
    } catch (const std::exception& e) {
        result = std::string("!the job threw: ") + e.what();
    }
    WriteAll(out, result);
    ::_exit(0);
}

}  // namespace

std::vector<unsigned> UnusedIds(std::size_t count) {
    std::vector<unsigned> ids;
    for (unsigned id = 23000; ids.size() < count && id < 60000; ++id)
        if (::getpwuid(id) == nullptr && ::getgrgid(id) == nullptr) ids.push_back(id);
    return ids;
}

std::optional<std::string> CannotActAsOtherUsers() {
    if (::geteuid() != 0) return "acting as other users needs a test process of root's";
    return std::nullopt;
}

std::optional<std::string> RunAsUser(const OtherUser& user, const std::function<std::string()>& job,
                                     std::chrono::seconds deadline, std::string& failure) {
    if (const std::size_t threads = ThreadCount(); threads != 1) {
        failure = "the test process has " + std::to_string(threads) + " threads; a fork of it could hang";
        return std::nullopt;
    }
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        failure = "no pipe";
        return std::nullopt;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ends[0]);
        Child(user, job, ends[1]);
    }
    ::close(ends[1]);
    if (child < 0) {
        ::close(ends[0]);
        failure = "no child process";
        return std::nullopt;
    }
    std::string got;
    const auto until = std::chrono::steady_clock::now() + deadline;
    bool ended = false;
    while (!ended) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now()).count();
        if (left <= 0) break;
        pollfd in{ends[0], POLLIN, 0};
        const int ready = ::poll(&in, 1, static_cast<int>(left));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) break;
        char buffer[4096];
        const ssize_t n = ::read(ends[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ended = true;
        } else {
            got.append(buffer, static_cast<std::size_t>(n));
        }
    }
    ::close(ends[0]);
    if (!ended) ::kill(child, SIGKILL);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!ended) {
        failure = "the child did not finish within " + std::to_string(deadline.count()) + " s";
        return std::nullopt;
    }
    if (!WIFEXITED(status) || got.empty() || got[0] != '=') {
        failure = got.empty() ? "the child ended without a result (status " + std::to_string(status) + ")"
                              : got.substr(1);
        return std::nullopt;
    }
    return got.substr(1);
}

}  // namespace k26::test
