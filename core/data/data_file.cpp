/*
 * Moves the radio data between the data file with its channel file and the working and saved
 * copies in DataState. ReadDataFiles unpacks the RadioData record, checks its channel count, then
 * unpacks exactly that many records from the channel file. WriteDataFiles checks the same count,
 * packs both and hands them to ReplaceFiles with the channel file first. SaveDataFile and
 * OpenDataFile touch the copies only after the file step has succeeded, so a failure leaves the
 * program's state as it was.
 */
#include "core/data/data_file.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "core/frequency/band_text.h"
#include "core/data/data_file_replace.h"
#include "core/data/data_file_error.h"
#include "core/state/data_state.h"
#include "core/state/program_state.h"
#include "core/records/record_codec.h"
#include "core/state/ui_services.h"

namespace k26 {
namespace {

// Exactly `count` bytes from the start of the file; nothing, with the
// reason in `why`, when the file is not there, is no regular file, cannot
// be read or is shorter.
std::optional<std::vector<std::uint8_t>> ReadPrefix(const std::string& path, std::size_t count, bool channelFile,
                                                    DataFileError& why) {
    // Cleared on every call. The channel file read in ReadDataFiles overwrites the subject and
    // path left by the data file read, so the error names the file that failed.
    why = DataFileError{};
    why.Subject = channelFile ? FileSubject::ChannelFile : FileSubject::DataFile;
    why.Path = path;
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    // Checked before the error code, so a missing file reports Missing rather than Unreadable.
    if (status.type() == std::filesystem::file_type::not_found) {
        why.Problem = DataFileProblem::Missing;
        return std::nullopt;
    }
    if (ec) {
        why.Problem = DataFileProblem::Unreadable;
        return std::nullopt;
    }
    if (!std::filesystem::is_regular_file(status)) {
        why.Problem = DataFileProblem::NotRegular;
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        why.Problem = DataFileProblem::Unreadable;
        return std::nullopt;
    }
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    // When the size cannot be found, this check is skipped and the read below catches a short file
    // instead.
    if (!ec && size < count) {
        why.Problem = DataFileProblem::TooShort;
        why.Size = size;
        why.Needed = count;
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(count);
    // A count of zero reads nothing and succeeds with an empty vector.
    if (count > 0 && !in.read(reinterpret_cast<char*>(bytes.data()),
                              static_cast<std::streamsize>(count))) {
        // Shorter than its size said (it shrank meanwhile), or a read error.
        why.Problem = in.eof() ? DataFileProblem::TooShort : DataFileProblem::Unreadable;
        why.Size = static_cast<std::uintmax_t>(in.gcount());
        why.Needed = count;
        return std::nullopt;
    }
    why.Problem = DataFileProblem::None;
    return bytes;
}

}  // namespace

// The last three characters must lie in the file name, not the folder, so "/x/ab" gives nothing.
// "/x/radio.dat" keeps "/x/radio." and gives "/x/radio.fre". "/x/a.fre" would give itself, so it
// also gives nothing.
std::optional<std::string> ChannelFileName(const std::string& dataFilePath) {
    const std::size_t slash = dataFilePath.find_last_of('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    if (dataFilePath.size() - nameStart < 3) return std::nullopt;
    std::string name = dataFilePath.substr(0, dataFilePath.size() - 3) + "fre";
    if (name == dataFilePath) return std::nullopt;
    return name;
}

// For example, -4 gives 0 and 500 gives kChannelTableSize.
std::size_t UsedSlots(int channelCount) {
    return static_cast<std::size_t>(std::clamp(channelCount, 0, static_cast<int>(kChannelTableSize)));
}

std::optional<DataFileContent> ReadDataFiles(const std::string& dataFilePath, DataFileError* why) {
    DataFileError local;
    DataFileError& error = why ? *why : local;
    error = DataFileError{};
    error.Path = dataFilePath;
    const std::optional<std::string> channelPath = ChannelFileName(dataFilePath);
    if (!channelPath) {
        error.Problem = DataFileProblem::NoChannelFileName;
        return std::nullopt;
    }
    const auto dataBytes = ReadPrefix(dataFilePath, kRadioDataPackedSize, false, error);
    if (!dataBytes) return std::nullopt;
    DataFileContent content;
    const std::optional<RadioData> radio = UnpackRadioData(*dataBytes);
    // A record the codec rejects counts as unreadable.
    if (!radio) {
        error.Problem = DataFileProblem::Unreadable;
        return std::nullopt;
    }
    content.Radio = *radio;
    const int count = content.Radio.ChannelCount;
    if (count < 0 || count > static_cast<int>(kChannelTableSize)) {
        error.Problem = DataFileProblem::BadChannelCount;
        error.ChannelCount = count;
        return std::nullopt;
    }
    // With no channels the channel file is not opened at all, so it may be missing.
    if (count == 0) return content;

    const auto n = static_cast<std::size_t>(count);
    // Only count records of 108 bytes are needed; for 10 channels the file must hold at least 1080
    // bytes.
    const auto channelBytes = ReadPrefix(*channelPath, n * kChannelRecordPackedSize, true, error);
    if (!channelBytes) return std::nullopt;
    ByteReader rd(*channelBytes);
    content.Channels.resize(n);
    for (ChannelRecord& c : content.Channels) {
        if (!Unpack(rd, c)) {
            error.Problem = DataFileProblem::Unreadable;
            return std::nullopt;
        }
    }
    return content;
}

bool WriteDataFiles(const std::string& dataFilePath, const RadioData& data,
                    std::span<const ChannelRecord> channels, DataFileError* why) {
    DataFileError local;
    DataFileError& error = why ? *why : local;
    error = DataFileError{};
    error.Path = dataFilePath;
    // Checked before anything is packed or opened, so a bad count touches no file.
    const int count = data.ChannelCount;
    if (count < 0 || count > static_cast<int>(kChannelTableSize) ||
        static_cast<std::size_t>(count) > channels.size()) {
        error.Problem = DataFileProblem::BadChannelCount;
        error.ChannelCount = count;
        return false;
    }
    const std::optional<std::string> channelPath = ChannelFileName(dataFilePath);
    if (!channelPath) {
        error.Problem = DataFileProblem::NoChannelFileName;
        return false;
    }

    ByteWriter channelBytes;
    // Only the first count records are packed. With a count of zero the channel file is still
    // replaced with no records, and an existing one keeps its bytes.
    for (int i = 0; i < count; ++i) Pack(channelBytes, channels[static_cast<std::size_t>(i)]);

    // The channel file goes into place first: should the data file then
    // fail, the old data file still names no more channels than it had.
    const std::optional<ReplaceFailure> failed =
        ReplaceFiles({{*channelPath, channelBytes.Take()}, {dataFilePath, PackRadioData(data)}});
    if (!failed) return true;
    // Index 0 is the channel file, as listed in the call above.
    const bool channelFile = failed->Index == 0;
    error.Problem = DataFileProblem::NotWritten;
    error.Subject = channelFile ? FileSubject::ChannelFile : FileSubject::DataFile;
    error.Path = channelFile ? *channelPath : dataFilePath;
    error.Write = failed->Failure;
    // Only files before the failed one can be listed, so with two files this can only be the
    // channel file.
    error.ChannelFileNotPutBack = !failed->NotPutBack.empty();
    error.ChannelFilePath = *channelPath;
    return false;
}

void CopyWorkingToSaved() {
    DataState& d = Data();
    // The working record is stamped with the current model code too, not only the saved one.
    d.Radio.ModelCode = Program().CurrentModelCode;
    d.SavedRadioData = d.Radio;
    const std::size_t n = UsedSlots(d.Radio.ChannelCount);
    // Only the used slots are copied; saved slots beyond them keep what they held.
    std::copy_n(d.Channels.begin(), n, d.SavedChannels.begin());
}

void CopySavedToWorking() {
    DataState& d = Data();
    d.Radio = d.SavedRadioData;
    Program().CurrentModelCode = d.Radio.ModelCode;
    // Runs after the model code changes, so the band texts follow the new model.
    BuildBandText();
    const std::size_t n = UsedSlots(d.Radio.ChannelCount);
    std::copy_n(d.SavedChannels.begin(), n, d.Channels.begin());
}

bool SaveDataFile() {
    DataState& d = Data();
    ProgramState& p = Program();
    // Write what CopyWorkingToSaved would make the saved copy, but make it
    // the saved copy only once both files are written.
    RadioData toWrite = d.Radio;
    // A copy, so the working record stays untouched if the write fails.
    toWrite.ModelCode = p.CurrentModelCode;
    DataFileError why;
    if (!WriteDataFiles(p.CurrentFileName, toWrite, d.Channels, &why)) {
        ShowFileError(why);
        return false;
    }
    CopyWorkingToSaved();
    p.IsUntitled = false;
    return true;
}

bool OpenDataFile(const std::string& path) {
    DataFileError why;
    std::optional<DataFileContent> content = ReadDataFiles(path, &why);
    if (!content) {
        ShowFileError(why);
        return false;
    }
    DataState& d = Data();
    d.SavedRadioData = content->Radio;
    // At most 203 records, since ReadDataFiles rejected any larger count.
    std::copy(content->Channels.begin(), content->Channels.end(), d.SavedChannels.begin());
    Program().CurrentFileName = path;
    // Runs after the saved copy is filled and the file name is set, so the working data, model
    // code and band texts all come from the file just read.
    CopySavedToWorking();
    Ui().ShowListByData();
    Program().IsUntitled = false;
    return true;
}

}  // namespace k26
