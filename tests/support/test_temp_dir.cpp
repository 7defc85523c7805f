#include "test_temp_dir.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <random>
#include <string>

namespace k26::test {
namespace {

namespace fs = std::filesystem;

// The process id in a folder name `prefix` <pid> "_" <number>; 0 for any
// other name.
long OwnerOf(const std::string& name, std::string_view prefix) {
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return 0;
    const char* begin = name.data() + prefix.size();
    const char* end = name.data() + name.size();
    long pid = 0;
    const auto [next, ec] = std::from_chars(begin, end, pid);
    if (ec != std::errc() || next == end || *next != '_' || pid <= 0) return 0;
    return pid;
}

bool ProcessEnded(long pid) { return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH; }

void RemoveLeftovers(const fs::path& parent, std::string_view prefix) {
    // A process of another pid namespace looks ended from here: its folder is
    // left alone while it may still be in use.
    const auto cutoff = fs::file_time_type::clock::now() - std::chrono::hours(1);
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(parent, ec)) {
        const long pid = OwnerOf(entry.path().filename().string(), prefix);
        if (pid == 0 || pid == static_cast<long>(::getpid())) continue;
        std::error_code e;
        if (!entry.is_directory(e) || entry.last_write_time(e) > cutoff || e) continue;
        if (ProcessEnded(pid)) fs::remove_all(entry.path(), e);
    }
}

}  // namespace

fs::path MakeTestTempDir(std::string_view prefix, const fs::path& parent) {
    RemoveLeftovers(parent, prefix);
    static std::mt19937_64 rng{std::random_device{}()};
    for (;;) {
        fs::path dir = parent / (std::string(prefix) + std::to_string(::getpid()) + "_" + std::to_string(rng()));
        if (fs::create_directory(dir)) return dir;
    }
}

}  // namespace k26::test
