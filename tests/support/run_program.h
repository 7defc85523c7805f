#pragma once
// Programs the tests run (mkfs, mount, setfacl): each argument handed to the
// program as it is, never through a shell line, so that a path holding a
// quote, a blank or a "$" stays one argument and means that path.
#include <string>
#include <vector>

namespace k26::test {

// Runs `program`, looked up on PATH, with `arguments`; its input is empty
// and its output dropped. Whether it ran and exited with 0.
bool RunProgram(const std::string& program, const std::vector<std::string>& arguments);

// Whether PATH holds a program of that name that may be run.
bool ProgramOnPath(const std::string& program);

}  // namespace k26::test
