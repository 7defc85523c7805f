#include "private_mounts.h"

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace k26::test {

std::optional<std::string> EnterPrivateMountNamespace() {
    if (::unshare(CLONE_NEWNS) != 0)
        return std::string("no mount namespace of its own: ") + std::strerror(errno);
    // A copy of a shared mount is the original's peer: what is mounted under
    // it would show in the namespace the process came from too.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return std::string("its mounts would still reach other processes: ") + std::strerror(errno);
    return std::nullopt;
}

std::optional<std::string> KeepMountsToThisProcess() {
    // The tests run on one thread; a forked child has its own copy of these.
    static pid_t entered = 0;
    static std::optional<std::string> why;
    if (entered != ::getpid()) {
        why = EnterPrivateMountNamespace();
        entered = ::getpid();
    }
    return why;
}

}  // namespace k26::test
