#include "process_threads.h"

#include <filesystem>

namespace k26::test {

std::size_t ThreadsOfThisProcess() {
    std::size_t count = 0;
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator("/proc/self/task", ec); !ec && it != decltype(it){};
         it.increment(ec))
        ++count;
    return count;
}

}  // namespace k26::test
