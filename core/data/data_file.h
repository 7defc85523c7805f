#pragma once
// Data files and their channel files, and the saved copy they go through.
//
// A data file holds one packed RadioData record (8667 bytes); its channel
// file, in the same folder, holds the used channel slots as packed
// ChannelRecords of 108 bytes, in slot order. A longer existing file keeps
// its length: the bytes after the records stay and are ignored when reading.
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/data/data_file_error.h"
#include "core/records/channel_record.h"
#include "core/records/radio_data.h"

namespace k26 {

// The channel file of a data file: the data file's name without its last
// three characters, followed by "fre" (radio.dat -> radio.fre, a.data ->
// a.dfre), in the same folder. Nothing when the file name has fewer than
// three characters, or when the channel file would be the data file itself
// (a data file named *fre).
std::optional<std::string> ChannelFileName(const std::string& dataFilePath);

// What a data file and its channel file hold.
struct DataFileContent {
    RadioData Radio{};
    std::vector<ChannelRecord> Channels;  // Radio.ChannelCount records
};

// Reads a data file and its channel file, opened read-only. Nothing when a
// file cannot be opened or is shorter than its records, when the channel
// count lies outside 0 to 203, or when the channel file name rule gives no
// name; then `why`, when given, says which file and what is wrong with it.
std::optional<DataFileContent> ReadDataFiles(const std::string& dataFilePath, DataFileError* why = nullptr);

// Writes `data` and `channels` (as many as data.ChannelCount says, which
// must lie in 0 to 203 and not exceed channels.size()) to the data file and
// its channel file, creating them when missing, by the one writer of user
// files (see data_file_replace.h): the channel file goes into place first,
// and a false result (either cannot be written) leaves the previous pair as
// it was and creates nothing; then `why`, when given, says which file and
// why (and what a failure that could not be undone left).
bool WriteDataFiles(const std::string& dataFilePath, const RadioData& data,
                    std::span<const ChannelRecord> channels, DataFileError* why = nullptr);

// Used slots of a channel table for a stored count: the count kept inside
// 0 to 203, so that no loop over a table can leave it.
std::size_t UsedSlots(int channelCount);

// The saved copy := the working data (with the current model code).
void CopyWorkingToSaved();
// The working data := the saved copy; the current model code and the band
// texts follow it.
void CopySavedToWorking();

// Writes the working data to Program().CurrentFileName. On success the data
// counts as saved (not modified) and as titled. On failure "file error." is
// shown with the file and why (DataFileErrorMessage), and nothing changes:
// the saved copy, the modified state and the untitled state stay as they
// were.
bool SaveDataFile();

// Reads `path` into the working data and the saved copy; on success the
// current file becomes `path`, the data counts as titled and the main window
// redraws. On failure "file error." is shown with the file and its problem
// (DataFileErrorMessage), and nothing changes.
bool OpenDataFile(const std::string& path);

}  // namespace k26
