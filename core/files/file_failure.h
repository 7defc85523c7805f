#pragma once
// Why a file the program writes for the user could not be written, and what
// that left in it.
#include <stdexcept>
#include <string>

namespace k26 {

enum class FileFailureReason {
    System,            // the system refused a step: Error is its errno value
    NotRegular,        // the name stands for a folder, a device or a pipe
    NotReadBackWhole,  // the file that was written does not read back whole
    RoomNotReserved,   // its file system can neither reserve the room nor tell how much is free
    RoomNotPromised,   // it writes a file over beside its old bytes, and no copy to put back could be kept
    FileLocked,        // another program kept the file locked while this one waited to write it
};

struct FileFailure {
    FileFailureReason Reason = FileFailureReason::System;
    std::string File;  // the name the file was asked for by
    int Error = 0;     // System
    // The earlier file was written over in part and could not be put back:
    // it holds part of the new content, and what it held before is lost.
    bool HoldsPart = false;
};

class FileWriteError : public std::runtime_error {
public:
    FileWriteError(const std::string& what, FileFailure failure)
        : std::runtime_error(what), failure_(std::move(failure)) {}
    const FileFailure& Failure() const { return failure_; }

private:
    FileFailure failure_;
};

}  // namespace k26
