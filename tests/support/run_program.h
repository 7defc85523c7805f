#pragma once
// Programs the tests run (mkfs, mount, setfacl): each argument handed to the
// program as it is, never through a shell line, so that a path holding a
// quote, a blank or a "$" stays one argument and means that path.
#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace k26::test {

// Starts `program`, looked up on PATH, with `arguments`; its input is empty
// and its output dropped. Its process id, or -1 with `failure` saying why.
pid_t StartProgram(const std::string& program, const std::vector<std::string>& arguments, std::string& failure);

// Runs it so to its end: nothing where it exited with 0, else why not (it
// cannot be run, or its exit status).
std::optional<std::string> WhyProgramFailed(const std::string& program, const std::vector<std::string>& arguments);

// Whether it ran and exited with 0.
bool RunProgram(const std::string& program, const std::vector<std::string>& arguments);

// Whether PATH holds a program of that name that may be run.
bool ProgramOnPath(const std::string& program);

}  // namespace k26::test
