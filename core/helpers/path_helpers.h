#pragma once
// Pieces of file paths as the messages show them, and the folder the
// system keeps temporary files in.
#include <filesystem>
#include <string>
#include <string_view>

namespace k26 {

// The part of `path` after its last folder separator ("/", or "\" as in
// paths kept from older data); the whole path when it has none, "" when it
// ends in a separator.
std::string FileNameOfPath(std::string_view path);

// The folder the system was told to keep temporary files in: TMPDIR, else
// /tmp; an empty TMPDIR counts as none. Only TMPDIR is read, not TMP, TEMP
// or TEMPDIR (which std::filesystem::temp_directory_path reads too), and the
// folder is not looked at: one that is missing or no folder fails where it
// is used, by the name TMPDIR gives it.
std::filesystem::path SystemTemporaryFolder();

}  // namespace k26
