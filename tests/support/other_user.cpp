/*
 * Lets a root test process run work as another uid. A forked child first opens a way to the
 * requested folders in a mount namespace of its own, then drops to the user's ids, runs the job
 * and writes one message into a pipe: "=" and the job's result, or "!" and why it failed.
 * RunAsUser reads that pipe under a deadline, kills the child when the deadline passes, and
 * accepts only a normal exit whose message starts with "=". CannotActAsOtherUsers forks a child
 * that tries the same id changes using only system calls, and reports any text it writes as the
 * reason.
 */
#include "other_user.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "core/helpers/path_helpers.h"
#include "private_mounts.h"
#include "process_threads.h"

namespace k26::test {
namespace {

namespace fs = std::filesystem;

// Loops over short writes and retries a write a signal interrupted; an error or a zero-byte write
// gives false and leaves the rest unwritten.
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

// Reads errno when it is called, so it must come right after the failing call, before anything
// else can change errno.
std::string Failed(const std::string& what) { return what + ": " + std::strerror(errno); }

// Whether `user` may pass through a folder of `status` by its mode.
bool MayPass(const OtherUser& user, const struct stat& status) {
    // Only the first class that matches counts, as in the kernel's own check. For example, a
    // folder of mode 0071 owned by the user keeps the user out even though the group and other
    // bits would let them pass.
    if (status.st_uid == user.Uid) return (status.st_mode & S_IXUSR) != 0;
    if (status.st_gid == user.Gid ||
        std::find(user.Groups.begin(), user.Groups.end(), status.st_gid) != user.Groups.end())
        return (status.st_mode & S_IXGRP) != 0;
    return (status.st_mode & S_IXOTH) != 0;
}

// Whether `path` is `folder` or lies in it.
bool IsIn(const fs::path& path, const fs::path& folder) {
    // Compares whole components. /a/b/c is in /a/b, but /a/bc is not, since "bc" differs from "b".
    // A folder longer than the path stops the match at the path's end, so the result is false.
    const auto [end, rest] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return end == folder.end();
}

// The highest folder above `path` that keeps `user` out; empty when none
// does.
std::optional<fs::path> Barrier(const OtherUser& user, const fs::path& path, std::string& failure) {
    // Walks the ancestors from the root downward, leaving out `path` itself, so the first folder
    // that stops the user is the highest one. For /tmp/x/y it stats "/", "/tmp" and "/tmp/x". A
    // failed stat sets `failure` and gives nothing.
    fs::path above;
    for (const fs::path& part : path.parent_path()) {
        above /= part;
        struct stat status {};
        if (::stat(above.c_str(), &status) != 0) {
            failure = Failed("cannot look at " + above.string());
            return std::nullopt;
        }
        if (!MayPass(user, status)) return above;
    }
    return fs::path();
}

// Makes each folder of `reached` open to `user` in this process: every
// highest folder above them that keeps the user out is covered, in a mount
// namespace of this process's own, by one that lets everyone pass, holding
// folders down to each of them and each of them mounted there. Why not,
// when it could not.
std::optional<std::string> OpenTheWay(const OtherUser& user, const std::vector<fs::path>& reached) {
    std::string failure;
    std::vector<std::pair<fs::path, fs::path>> ways;  // a folder reached, its barrier
    for (const fs::path& folder : reached) {
        std::error_code ec;
        // Symlinks are resolved here, so barriers and later mounts use real names. A folder that
        // does not exist fails at this point.
        const fs::path path = fs::canonical(folder, ec);
        if (ec) return "cannot find " + folder.string() + ": " + ec.message();
        const std::optional<fs::path> barrier = Barrier(user, path, failure);
        if (!barrier) return failure;
        if (!barrier->empty()) ways.emplace_back(path, *barrier);
    }
    // When no folder needs a way, no namespace is entered and nothing is mounted.
    if (ways.empty()) return std::nullopt;
    // A folder in another reached one comes with it.
    std::sort(ways.begin(), ways.end());
    std::vector<std::pair<fs::path, fs::path>> highest;
    for (const auto& way : ways)
        if (highest.empty() || !IsIn(way.first, highest.back().first)) highest.push_back(way);
    // The namespace is entered before the first mount, so that no cover reaches the namespace the
    // test process runs in.
    if (const auto why = EnterPrivateMountNamespace()) return *why;
    // Each reached folder held open before its way down is covered; opened
    // here, as a mount of another namespace cannot be mounted again.
    std::vector<int> held;
    for (const auto& [path, barrier] : highest) {
        // The descriptor is taken before any cover is mounted, because afterwards the name leads
        // into the empty tmpfs.
        const int fd = ::open(path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return Failed("cannot open " + path.string());
        held.push_back(fd);
    }
    std::vector<fs::path> covered;
    for (std::size_t i = 0; i < highest.size(); ++i) {
        const auto& [path, barrier] = highest[i];
        if (barrier == "/") return "the root folder keeps user " + std::to_string(user.Uid) + " out";
        // Reached folders under the same barrier share one tmpfs. Mounting a second one would hide
        // the way already made in the first.
        if (std::find(covered.begin(), covered.end(), barrier) == covered.end()) {
            if (::mount("tmpfs", barrier.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "mode=0755,size=64k") != 0)
                return Failed("cannot cover " + barrier.string());
            covered.push_back(barrier);
        }
        fs::path down = barrier;
        // Starts at the component just below the barrier. With barrier /tmp/x and path /tmp/x/y/z
        // it makes /tmp/x/y and then /tmp/x/y/z inside the tmpfs.
        for (auto part = std::next(path.begin(), std::distance(barrier.begin(), barrier.end())); part != path.end();
             ++part) {
            down /= *part;
            if (::mkdir(down.c_str(), 0755) != 0 && errno != EEXIST) return Failed("cannot make " + down.string());
            // Sets the mode again because the umask cuts the mode mkdir gets.
            if (::chmod(down.c_str(), 0755) != 0) return Failed("cannot set the mode of " + down.string());
        }
        const std::string source = "/proc/self/fd/" + std::to_string(held[i]);
        // Binds the real folder, through its held descriptor, over the folder made in the tmpfs,
        // so that it shows under its own name. MS_REC brings along the mounts under it too.
        if (::mount(source.c_str(), path.c_str(), nullptr, MS_BIND | MS_REC, nullptr) != 0)
            return Failed("cannot mount " + path.string() + " again");
    }
    for (const int fd : held) ::close(fd);
    return std::nullopt;
}

// The child's side: open the way to `reached`, become `user`, run the job,
// hand its result over.
[[noreturn]] void Child(const OtherUser& user, const std::function<std::string()>& job,
                        const std::vector<fs::path>& reached, pid_t parent, int out) {
    // Runs while the child is still root, since mounting needs it.
    if (const auto why = OpenTheWay(user, reached)) {
        WriteAll(out, "!" + *why);
        ::_exit(2);
    }
    // Groups go first, then the gid, then the uid, because once the uid is dropped the others can
    // no longer be changed. The final setuid(0) must fail, which proves root cannot be regained.
    const bool dropped = ::setgroups(user.Groups.size(), user.Groups.data()) == 0 && ::setgid(user.Gid) == 0 &&
                         ::setuid(user.Uid) == 0 && ::geteuid() == user.Uid && ::getegid() == user.Gid &&
                         ::setuid(0) != 0;
    if (!dropped) {
        WriteAll(out, std::string("!could not become user ") + std::to_string(user.Uid) + ": " + std::strerror(errno));
        ::_exit(2);
    }
    // A new user clears what the parent's end was to do to the child.
    if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != parent) ::_exit(2);
    for (const fs::path& folder : reached) {
        // Checks as the new user, after the mounts, that each reached folder can be entered.
        if (::access(folder.c_str(), X_OK) != 0) {
            WriteAll(out, "!" + Failed(folder.string() + " is out of user " + std::to_string(user.Uid) + "'s reach"));
            ::_exit(2);
        }
    }
    std::string result;
    try {
        result = "=" + job();
    } catch (const std::exception& e) {
        result = std::string("!the job threw: ") + e.what();
    }
    // The whole message goes in one write. _exit skips the destructors and exit handlers of the
    // child's copy of the test process.
    WriteAll(out, result);
    ::_exit(0);
}

// The trial of CannotActAsOtherUsers in the child: what the tests do with
// `ids`, saying in `out` what failed. Only system calls and a buffer of its
// own, as a fork of a process with other threads may hold their locks.
[[noreturn]] void TryOtherUsers(const std::vector<unsigned>& ids, const std::vector<gid_t>& groups, char* file,
                                int out) {
    // The buffer lives on the stack. When snprintf reports more than fits, the write is capped at
    // 255 bytes.
    char said[256];
    const auto fail = [&](const char* what, unsigned id) {
        const int n = std::snprintf(said, sizeof said, "%s %u: %s", what, id, std::strerror(errno));
        if (n > 0) {
            const std::size_t count = std::min<std::size_t>(static_cast<std::size_t>(n), sizeof said - 1);
            static_cast<void>(::write(out, said, count));
        }
        ::_exit(2);
    };
    // Fills in the XXXXXX of the template in place, in the child's own copy of the string.
    const int fd = ::mkstemp(file);
    if (fd < 0) fail("could not make a file to give to the unused id", ids[0]);
    for (const unsigned id : ids) {
        // Each id is used as both owner and group. This fails where the kernel can map no such id,
        // as in a user namespace that maps none.
        if (::fchown(fd, id, id) != 0) {
            ::unlink(file);
            fail("could not give a file to the unused id", id);
        }
    }
    ::unlink(file);
    ::close(fd);
    if (::setgroups(groups.size(), groups.data()) != 0)
        fail("could not take the groups of the unused ids beside", ids[0]);
    // The gid is set before the uid, since after setuid the process may no longer change it.
    if (::setgid(ids[0]) != 0) fail("could not take the group of the unused id", ids[0]);
    if (::setuid(ids[0]) != 0) fail("could not become the unused id", ids[0]);
    // Regaining root counts as a failure: a drop that is not for good does not show that the
    // process acts as the other user.
    if (::setuid(0) == 0) fail("could become root again after the unused id", ids[0]);
    ::_exit(0);
}

}  // namespace

// Scans ids 23000 to 59999 and skips any that names a user or a group. It may return fewer than
// `count` ids. For example, with count 2 and 23000 a group, it gives 23001 and 23002.
std::vector<unsigned> UnusedIds(std::size_t count) {
    std::vector<unsigned> ids;
    for (unsigned id = 23000; ids.size() < count && id < 60000; ++id)
        if (::getpwuid(id) == nullptr && ::getgrgid(id) == nullptr) ids.push_back(id);
    return ids;
}

std::optional<std::string> CannotActAsOtherUsers(const std::vector<unsigned>& ids) {
    if (::geteuid() != 0) return "acting as other users needs a test process of root's";
    if (ids.empty()) return "no id is unused";
    // Only the template is built here; the child creates the file.
    std::string file = (SystemTemporaryFolder() / "k26_unused_ids_XXXXXX").string();
    // The first id becomes the uid and gid, and the rest become the supplementary groups.
    const std::vector<gid_t> groups(ids.begin() + 1, ids.end());
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) return Failed("no pipe to try the unused ids");
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ends[0]);
        TryOtherUsers(ids, groups, file.data(), ends[1]);
    }
    ::close(ends[1]);
    if (child < 0) {
        ::close(ends[0]);
        return Failed("no child process to try the unused ids");
    }
    // ReadToEnd returns only once every write end is closed, which is why the parent closed its
    // own end first.
    const std::string said = ReadToEnd(ends[0]);
    const int status = WaitEnded(child);
    // The child writes only when it fails, so any text at all is the reason.
    if (!said.empty()) return said;
    // Covers a child that said nothing but did not exit with 0, for example one ended by a signal.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "the child that tried the unused ids ended with status " + std::to_string(status);
    return std::nullopt;
}

std::optional<std::string> RunAsUser(const OtherUser& user, const std::function<std::string()>& job,
                                     std::chrono::seconds deadline, std::string& failure,
                                     const std::vector<fs::path>& reached) {
    // A count of 0, meaning the threads could not be counted, fails here too.
    if (const std::size_t threads = ThreadsOfThisProcess(); threads != 1) {
        failure = "the test process has " + std::to_string(threads) + " threads; a fork of it could hang";
        return std::nullopt;
    }
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        failure = "no pipe";
        return std::nullopt;
    }
    // Taken before the fork so the child can check with getppid that this process is still its
    // parent.
    const pid_t parent = ::getpid();
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ends[0]);
        Child(user, job, reached, parent, ends[1]);
    }
    ::close(ends[1]);
    if (child < 0) {
        ::close(ends[0]);
        failure = "no child process";
        return std::nullopt;
    }
    std::string got;
    // The time left is worked out again on each pass, so many small reads together never wait past
    // the deadline.
    const auto until = std::chrono::steady_clock::now() + deadline;
    bool ended = false;
    while (!ended) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now()).count();
        // The count is truncated, so 0.4 ms left gives 0 and is treated as the deadline having
        // passed.
        if (left <= 0) break;
        pollfd in{ends[0], POLLIN, 0};
        const int ready = ::poll(&in, 1, static_cast<int>(left));
        if (ready < 0 && errno == EINTR) continue;
        // A poll that timed out, or failed with something other than EINTR, leaves `ended` false
        // and the child is killed.
        if (ready <= 0) break;
        char buffer[4096];
        const ssize_t n = ::read(ends[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        // End of file means the child's write end is closed, normally by its _exit. A read error
        // is treated the same way.
        if (n <= 0) {
            ended = true;
        } else {
            got.append(buffer, static_cast<std::size_t>(n));
        }
    }
    ::close(ends[0]);
    // The child is killed only when the deadline passed; it is reaped either way.
    if (!ended) ::kill(child, SIGKILL);
    const int status = WaitEnded(child);
    if (!ended) {
        failure = "the child did not finish within " + std::to_string(deadline.count()) + " s";
        return std::nullopt;
    }
    // For example, "!could not become user 23000: ..." with exit status 2 gives `failure` the text
    // after the "!".
    if (!WIFEXITED(status) || got.empty() || got[0] != '=') {
        failure = got.empty() ? "the child ended without a result (status " + std::to_string(status) + ")"
                              : got.substr(1);
        return std::nullopt;
    }
    // Drops the leading "=".
    return got.substr(1);
}

}  // namespace k26::test
