#pragma once
// Replacing a set of files so that a failure leaves every one of them as it
// was: the new contents are written to hidden files beside the targets, and
// only once all of them are complete are they renamed into place.
#include <cstdint>
#include <string>
#include <vector>

namespace k26 {

struct FileReplacement {
    std::string Path;                   // the file to replace or create
    std::vector<std::uint8_t> Records;  // what the file starts with from now on
};

// Writes every replacement and renames them into place in the given order.
// A target that is longer than its new records keeps the bytes after them
// (a data file was always written in place, never shortened, and readers
// ignore those bytes). False, with every target untouched and nothing left
// behind, when a target is not a regular file or a new file cannot be
// written in full (a full disk, a folder that refuses it). Should a later
// rename fail after an earlier one succeeded, the earlier targets are put
// back as they were.
bool ReplaceFiles(const std::vector<FileReplacement>& files);

}  // namespace k26
