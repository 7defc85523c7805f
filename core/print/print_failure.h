#pragma once
// Why a job printed to a file failed, and the message that tells the user:
// which file, and why, in the UI language.
#include <string>

#include "core/files/file_failure.h"

namespace k26 {

enum class PrintFailureReason {
    None,                 // not a job to a file, or nothing known
    System,               // the system refused the file: Error is the errno value
    TemporaryFolder,      // the same, of the report's temporary file in Folder
    TemporaryIncomplete,  // the printer left its temporary file in Folder incomplete
    NotReadBackWhole,     // the file that was written does not read back whole
    RoomNotReserved,      // the room for the report could be neither reserved nor counted
    FileLocked,           // another job kept the file locked while it wrote it over
    RoomNotPromised,      // a file system that copies on write, and no copy of the file to put back
};

struct PrintFailure {
    PrintFailureReason Reason = PrintFailureReason::None;
    std::string File;    // the file the user named, UTF-8
    int Error = 0;       // System, TemporaryFolder
    std::string Folder;  // TemporaryFolder, TemporaryIncomplete
    // The file was written over in part: it holds part of the report now,
    // and what it held before is gone.
    bool HoldsPartOfReport = false;
};

// "The report could not be printed to <file>: <why>." in the UI language,
// and that the file holds part of the report where it does; the bare "The
// report could not be printed." without a file.
std::string PrintFailureMessage(const PrintFailure& failure);

// The failure of writing the report's file as the job tells it.
PrintFailure PrintFailureOf(const FileFailure& failure);

}  // namespace k26
