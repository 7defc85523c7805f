#pragma once
// Writing a set of files together, so that a failure leaves every one of
// them as it was: each file is written by the one writer of user files
// (UserFile), which keeps what the user had (owner, group, mode, links,
// attributes) and syncs what it writes. Every file is first prepared (new
// files written and synced beside their targets, the room for writing
// earlier files over counted), and only then are they put into place, in
// the given order; should one fail then, those before it are put back.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/files/file_failure.h"

namespace k26 {

struct FileReplacement {
    std::string Path;                   // the file to replace or create
    std::vector<std::uint8_t> Records;  // what the file starts with from now on
};

struct ReplaceFailure {
    // Which of the files failed, and why.
    std::size_t Index = 0;
    FileFailure Failure;
    // The files before it that could not be put back: they hold their new
    // records.
    std::vector<std::size_t> NotPutBack;
};

// Writes every replacement. A target that is longer than its new records
// keeps the bytes after them (a data file was always written in place,
// never shortened, and readers ignore those bytes). A target that is not a
// regular file, or a step that fails, gives the failure; then every target
// is as it was (but those NotPutBack names) and nothing is left beside them.
// A wait for another program that keeps a file locked is shown on the
// screen (UiServices::WaitForFile).
std::optional<ReplaceFailure> ReplaceFiles(const std::vector<FileReplacement>& files);

}  // namespace k26
