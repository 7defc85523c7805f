#pragma once
// Tests that act as another user than root: a file of someone else's, a
// group shared with others. A root test process forks, and the child drops
// to ids no account of the system has before it acts.
#include <sys/types.h>

#include <chrono>
#include <filesystem>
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

// Why the ids `ids` cannot stand for other users here; nothing when they
// can. A child process first tries what the tests do with them: it gives a
// file to each id, then drops to the first with the others as its groups.
// A process not of root's cannot, nor root of a user namespace that maps no
// other id.
std::optional<std::string> CannotActAsOtherUsers(const std::vector<unsigned>& ids);

// Runs `job` in a child process as `user` and gives what it returned. The
// child waits at most `deadline` and is then killed; it is killed too should
// the test process end first. Nothing, and `failure` saying why, when the
// child could not become the user, did not finish in time or ended otherwise
// than by returning from `job`. The process must have a single thread, as a
// fork of it then holds no lock another thread took.
//
// The folders `reached` are open to the user in the child, under their
// names, even where a folder above one of them keeps the user out (a private
// temporary folder of mode 0700, as mktemp -d makes): in a mount namespace of
// its own the child covers that folder with one that lets everyone pass and
// holds the way down to each of them.
std::optional<std::string> RunAsUser(const OtherUser& user, const std::function<std::string()>& job,
                                     std::chrono::seconds deadline, std::string& failure,
                                     const std::vector<std::filesystem::path>& reached = {});

}  // namespace k26::test
