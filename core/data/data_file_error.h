#pragma once
// Why a data file could not be opened, and the message that says so: the
// fixed "file error." followed by which file (the data file or the channel
// file beside it) and what is wrong with it.
#include <cstdint>
#include <string>

#include "core/files/file_failure.h"

namespace k26 {

enum class DataFileProblem {
    None,
    NoChannelFileName,  // the data file's name gives no channel file name
    Missing,            // no file of that name
    NotRegular,         // a folder, a device, ...
    Unreadable,         // there, but it cannot be opened or read
    TooShort,           // shorter than its records
    BadChannelCount,    // the data file names a count outside 0 to 203
    NotWritten,         // writing it failed: Write says why
};

enum class FileSubject { DataFile, ChannelFile, BookFile };

struct DataFileError {
    DataFileProblem Problem = DataFileProblem::None;
    FileSubject Subject = FileSubject::DataFile;
    std::string Path;          // the file concerned
    std::uintmax_t Size = 0;   // TooShort: the file's size and the size needed
    std::uintmax_t Needed = 0;
    int ChannelCount = 0;  // BadChannelCount
    FileFailure Write;     // NotWritten
    // NotWritten of a data file: its channel file, written first, could not
    // be put back as it was.
    bool ChannelFileNotPutBack = false;
    std::string ChannelFilePath;
};


// "file error." and, on the next line, the file and its problem, in the UI
// language (and what a failed write left in it, and in the channel file
// written before it); "file error." alone when no problem is known.
std::string DataFileErrorMessage(const DataFileError& error);
// That message in a box with OK and no icon, as every file command shows it.
void ShowFileError(const DataFileError& error = {});

}  // namespace k26
