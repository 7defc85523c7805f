/*
 * Takes the file name off a path, and chooses the folder for temporary files.
 */
#include "core/helpers/path_helpers.h"

#include <stdio.h>
#include <stdlib.h>

namespace k26 {

std::string FileNameOfPath(std::string_view path) {
    const std::size_t sep = path.find_last_of("/\\");
    if (sep == std::string_view::npos) return std::string(path);
    return std::string(path.substr(sep + 1));
}

std::filesystem::path SystemTemporaryFolder() {
    const char* folder = ::getenv("TMPDIR");
    // An unset or empty TMPDIR falls back to P_tmpdir from stdio.h.
    return folder && *folder ? folder : P_tmpdir;
}

}  // namespace k26
