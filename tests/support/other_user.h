#pragma once
// Tests that act as another user than root: a file of someone else's, a
// group shared with others. A root test process forks, and the child drops
// to ids no account of the system has before it acts.
#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace k26::test {

// `count` ids, ascending, that are neither a user's nor a group's on this
// system.
std::vector<unsigned> UnusedIds(std::size_t count);

struct OtherUser {
    uid_t Uid = 0;
    gid_t Gid = 0;
    std::vector<gid_t> Groups;  // besides Gid
};

// Why acting as another user cannot be tried here; nothing when it can.
std::optional<std::string> CannotActAsOtherUsers();

// Runs `job` in a child process as `user` and gives what it returned. The
// child waits at most `deadline` and is then killed. Nothing, and `failure`
// saying why, when the child could not become the user, did not finish in
// time or ended otherwise than by returning from `job`. The process must
// have a single thread, as a fork of it then holds no lock another thread
// took.
std::optional<std::string> RunAsUser(const OtherUser& user, const std::function<std::string()>& job,
                                     std::chrono::seconds deadline, std::string& failure);

}  // namespace k26::test
