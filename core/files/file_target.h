#pragma once
// What a name the user gave for a file to write stands for.
#include <sys/stat.h>

#include <filesystem>

namespace k26 {

struct FileTarget {
    // A regular file or a name nothing has yet (a dangling link included,
    // whose target is made), found by following the links; else a device,
    // a pipe, a folder, a loop of links, a name that cannot be looked at or
    // a link that leads nowhere a file can be put beside (those of /proc).
    bool Followed = false;
    std::filesystem::path Path;
    bool Exists = false;
    struct stat Status {};
    // Not followed: why, as the system said it (0 where the name is there
    // but is no regular file).
    int Error = 0;
};

FileTarget FindTarget(const std::filesystem::path& name);

// Whether `file`'s folder keeps every name it holds (its append-only flag
// set): a file made in it could be neither renamed nor removed again.
bool FolderKeepsItsNames(const std::filesystem::path& file);

}  // namespace k26
