#pragma once
// What makes a new file the same file as an earlier one to everyone who
// used it: its owner, group and mode, and its extended attributes (an
// access list, a security label, a user's own) by name and value.
#include <sys/stat.h>

#include <map>
#include <optional>
#include <string>

namespace k26 {

using AttributeValues = std::map<std::string, std::string>;

// The extended attributes of the file open as `fd`; a file system without
// them gives none. Nothing where they cannot all be read.
std::optional<AttributeValues> Attributes(int fd);

// Gives the new file `fresh` the owner, group and mode of `earlier`; false
// where it cannot take them all (another user's file, a group the user is
// not in, a set-group-ID bit the system drops).
bool TakeOwnerGroupAndMode(int fresh, const struct stat& earlier);

}  // namespace k26
