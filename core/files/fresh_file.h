#pragma once
// A new file made beside the file it is to become, written and synced
// before it takes that name.
//
// It has no name while it is written where the system allows (an unnamed
// file of the folder, O_TMPFILE): a job killed meanwhile leaves nothing.
// Elsewhere it has a hidden name ".k26-" and eight letters. Either way the
// job holds a lock on it while it lives, so that a hidden name a killed job
// left can be told from one a living job is about to rename, and taken up.
#include <sys/types.h>

#include <filesystem>

namespace k26 {

class FreshFile {
public:
    FreshFile() = default;
    ~FreshFile();
    FreshFile(const FreshFile&) = delete;
    FreshFile& operator=(const FreshFile&) = delete;

    // Makes the file beside `target`, with `mode` (less the umask); the
    // errno value of the failure (a folder that takes no new file), else 0.
    // Hidden files that killed jobs left in the folder are taken up first.
    int Make(const std::filesystem::path& target, mode_t mode);

    bool Made() const { return fd_ >= 0; }
    int Fd() const { return fd_; }

    // Gives the written file the name `target`: over the earlier file there
    // (`replace`), or else only where nothing has that name (EEXIST). The
    // errno value of the failure, else 0; it then keeps no name of its own.
    int PutAt(const std::filesystem::path& target, bool replace);

    // Closes the file; a hidden name it still has goes. Once it is put at
    // its target, it only closes.
    void Drop();

private:
    int fd_ = -1;
    // The hidden name, while it has one.
    std::filesystem::path hidden_;
};

// Removes the hidden files of dead jobs from `folder`: those of the
// writer's names that no living job holds locked.
void TakeUpStaleFiles(const std::filesystem::path& folder);

}  // namespace k26
