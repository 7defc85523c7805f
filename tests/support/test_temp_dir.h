#pragma once
// Private folders of the tests in the temporary folder. A test removes its
// folder when it ends; a test process that crashed could not, so making a
// folder first removes the ones that processes no longer running left.
#include <filesystem>
#include <string_view>

#include "core/helpers/path_helpers.h"

namespace k26::test {

// A new, empty folder in `parent` named `prefix`, this process's id, "_"
// and a random number. Folders of the same prefix in `parent` whose process
// has ended and that were last changed an hour ago or longer are removed
// first. The temporary folder is the one the program takes.
std::filesystem::path MakeTestTempDir(std::string_view prefix,
                                      const std::filesystem::path& parent = SystemTemporaryFolder());

}  // namespace k26::test
