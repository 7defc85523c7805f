#pragma once
// Mounts that go with the process that made them. A test that mounts does it
// in a mount namespace of the process's own whose mounts reach no other: when
// the process ends, however it ends (killed by a time limit too), its mounts
// go and a loop device set to detach by itself is free again.
#include <optional>
#include <string>

namespace k26::test {

// Moves the calling process (or thread) into a new mount namespace and
// stops its mounts from reaching the namespace it came from. Why not, when
// it could not; then no mount may be made.
std::optional<std::string> EnterPrivateMountNamespace();

// EnterPrivateMountNamespace once per process, from its first mounting test
// on: the same answer for every later call in the same process. A child
// forked after it enters a namespace of its own at its first call.
std::optional<std::string> KeepMountsToThisProcess();

}  // namespace k26::test
