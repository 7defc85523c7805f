#pragma once
// Tests that fork: a fork of a process with more than one thread may hold a
// lock another thread took, and hang on it. And what a child says into a
// pipe, and how it ends.
#include <sys/types.h>

#include <cstddef>
#include <string>

namespace k26::test {

// The threads of the calling process; 0 where they cannot be counted.
std::size_t ThreadsOfThisProcess();

// Everything `fd` gives until every writer has closed it; `fd` is closed
// then.
std::string ReadToEnd(int fd);

// The wait status of `child`, once it has ended.
int WaitEnded(pid_t child);

}  // namespace k26::test
