#pragma once
// What tests put into the writer of user files: a failing disk's faults at
// its steps, a stop at any step (a job killed there), and a shorter wait for
// another program's lock. The program sets none of them.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>

namespace k26 {

enum class FileStep {
    Reserve,     // room reserved for writing a file over in place
    Write,       // a piece written (into a new file or over the earlier one)
    Truncate,    // an earlier file written over cut to its new length
    Sync,        // the file written synced
    ReadBack,    // the file written read back
    Link,        // a new file given its name, or a name beside the target
    Rename,      // a new file renamed over the earlier one
    SyncFolder,  // the folder synced after a new name
    PutBack,     // the earlier file put back after a failure
};

struct FileStepAt {
    FileStep Step = FileStep::Write;
    // The earlier file itself is written, not a new file beside it.
    bool InPlace = false;
    // The bytes written into the file so far.
    std::uintmax_t Written = 0;
    // The file the step is taken on (the target the user named, links
    // followed).
    std::filesystem::path File;
};

// Called before each step; an errno value it gives fails the step as the
// system would, 0 lets it go on. An empty one does nothing.
using FileStepHook = std::function<int(const FileStepAt& at)>;
void SetFileStepHook(FileStepHook hook);
// What the hook says of `at` (0 without a hook).
int FileStepFault(const FileStepAt& at);

// How long a writer waits for another program that keeps the file locked
// before it fails; what it was.
std::chrono::milliseconds SetLockWait(std::chrono::milliseconds wait);
std::chrono::milliseconds LockWait();

}  // namespace k26
