/*
 * Runs external programs without a shell. StartProgram spawns a program with its arguments as
 * separate argv words and its standard streams on /dev/null. WhyProgramFailed waits for it and
 * turns its end into a message or nothing, and RunProgram reduces that to a bool. ProgramOnPath
 * walks PATH itself to tell whether a name would be found there.
 */
#include "run_program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>

extern char** environ;

namespace k26::test {

pid_t StartProgram(const std::string& program, const std::vector<std::string>& arguments, std::string& failure) {
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // The argv pointers point into `words`, which has to stay alive until the spawn has run.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    if (::posix_spawn_file_actions_init(&actions) != 0) {
        failure = "no actions for starting " + program;
        return -1;
    }
    bool ready = ::posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0) == 0;
    for (const int fd : {1, 2})
        ready = ready && ::posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", O_WRONLY, 0) == 0;
    pid_t child = -1;
    // posix_spawnp searches PATH and returns its error number instead of setting errno; a file
    // action that could not be added is reported as EINVAL.
    const int error = ready ? ::posix_spawnp(&child, program.c_str(), &actions, nullptr, argv.data(), environ) : EINVAL;
    ::posix_spawn_file_actions_destroy(&actions);
    if (error == 0) return child;
    failure = program + " cannot be run: " + std::strerror(error);
    return -1;
}

std::optional<std::string> WhyProgramFailed(const std::string& program, const std::vector<std::string>& arguments) {
    std::string failure;
    const pid_t child = StartProgram(program, arguments, failure);
    if (child < 0) return failure;
    int status = 0;
    // A wait broken off by a signal is tried again.
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return program + " could not be waited for: " + std::strerror(errno);
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return std::nullopt;
    // This is the raw wait status, not the exit code: on Linux, an exit with 1 shows as 256.
    return program + " failed (status " + std::to_string(status) + ")";
}

bool RunProgram(const std::string& program, const std::vector<std::string>& arguments) {
    return !WhyProgramFailed(program, arguments);
}

bool ProgramOnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    // A name holding a slash is not looked up on PATH, so it counts as absent here.
    if (!path || program.empty() || program.find('/') != std::string::npos) return false;
    std::string_view folders(path);
    for (;;) {
        const std::size_t colon = folders.find(':');
        const std::string_view folder = folders.substr(0, colon);
        // An empty entry is the working folder.
        const std::string file = (folder.empty() ? std::string(".") : std::string(folder)) + "/" + program;
        struct stat status {};
        if (::stat(file.c_str(), &status) == 0 && S_ISREG(status.st_mode) && ::access(file.c_str(), X_OK) == 0)
            return true;
        if (colon == std::string_view::npos) return false;
        folders.remove_prefix(colon + 1);
    }
}

}  // namespace k26::test
