#pragma once
// Tests that fork: a fork of a process with more than one thread may hold a
// lock another thread took, and hang on it.
#include <cstddef>

namespace k26::test {

// The threads of the calling process; 0 where they cannot be counted.
std::size_t ThreadsOfThisProcess();

}  // namespace k26::test
