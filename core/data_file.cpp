/*
 * Stores a data set as two files and moves data between the working and saved copies. The data
 * file holds the packed RadioData. The channel file holds ChannelCount packed channel records and
 * is named by swapping the data file's last three characters for "fre". ReadDataFiles and
 * WriteDataFiles do the file work. OpenDataFile fills the saved copy and then the working data,
 * while SaveDataFile writes first and only then updates the saved copy, so a failed save leaves
 * the data modified.
 */
#include "core/data_file.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "core/band_text.h"
#include "core/data_file_replace.h"
#include "core/data_state.h"
#include "core/message_tables.h"
#include "core/new_data.h"
#include "core/program_state.h"
#include "core/record_codec.h"
#include "core/ui_services.h"

namespace k26 {
namespace {

// Exactly `count` bytes from the start of the file; nothing when the file
// cannot be opened or is shorter.
std::optional<std::vector<std::uint8_t>> ReadPrefix(const std::string& path, std::size_t count) {
    std::error_code ec;
    // A missing path or a directory yields nothing before any stream is opened.
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes(count);
    // Bytes after the first count are never read, so a longer file is accepted; a count of 0 only
    // needs the file to open.
    if (count > 0 && !in.read(reinterpret_cast<char*>(bytes.data()),
                              static_cast<std::streamsize>(count))) {
        return std::nullopt;
    }
    return bytes;
}

void ShowFileError() {
    Ui().ShowMessage(InUiLanguage(MessageTable().MsgFileError), MsgButtons::Ok, MsgIcon::None);
}

}  // namespace

std::optional<std::string> ChannelFileName(const std::string& dataFilePath) {
    // Only '/' separates folders here. Example: "d/x.dat" gives "d/x.fre", and a file name shorter
    // than three characters gives nothing.
    const std::size_t slash = dataFilePath.find_last_of('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    if (dataFilePath.size() - nameStart < 3) return std::nullopt;
    std::string name = dataFilePath.substr(0, dataFilePath.size() - 3) + "fre";
    // A name already ending in "fre" would make the channel file the data file itself, so it is
    // refused.
    if (name == dataFilePath) return std::nullopt;
    return name;
}

std::size_t UsedSlots(int channelCount) {
    // Out-of-range counts are clamped: -3 gives 0, and anything over the table size gives the
    // table size.
    return static_cast<std::size_t>(std::clamp(channelCount, 0, static_cast<int>(kChannelTableSize)));
}

std::optional<DataFileContent> ReadDataFiles(const std::string& dataFilePath) {
    const std::optional<std::string> channelPath = ChannelFileName(dataFilePath);
    if (!channelPath) return std::nullopt;
    const auto dataBytes = ReadPrefix(dataFilePath, kRadioDataPackedSize);
    if (!dataBytes) return std::nullopt;
    DataFileContent content;
    const std::optional<RadioData> radio = UnpackRadioData(*dataBytes);
    if (!radio) return std::nullopt;
    content.Radio = *radio;
    const int count = content.Radio.ChannelCount;
    // Here a count outside the table rejects the whole read instead of being clamped as in
    // UsedSlots.
    if (count < 0 || count > static_cast<int>(kChannelTableSize)) return std::nullopt;
    // With no channels the channel file is never opened, so it need not exist.
    if (count == 0) return content;

    const auto n = static_cast<std::size_t>(count);
    // The channel file must hold at least count records; extra bytes are ignored.
    const auto channelBytes = ReadPrefix(*channelPath, n * kChannelRecordPackedSize);
    if (!channelBytes) return std::nullopt;
    ByteReader rd(*channelBytes);
    content.Channels.resize(n);
    for (ChannelRecord& c : content.Channels) {
        if (!Unpack(rd, c)) return std::nullopt;
    }
    return content;
}

bool WriteDataFiles(const std::string& dataFilePath, const RadioData& data,
                    std::span<const ChannelRecord> channels) {
    const int count = data.ChannelCount;
    // The span may be longer than the count, as with the full working table, but never shorter.
    if (count < 0 || count > static_cast<int>(kChannelTableSize) ||
        static_cast<std::size_t>(count) > channels.size()) {
        return false;
    }
    const std::optional<std::string> channelPath = ChannelFileName(dataFilePath);
    if (!channelPath) return false;

    ByteWriter channelBytes;
    // Only used slots are packed, so the channel file is exactly count records long.
    for (int i = 0; i < count; ++i) Pack(channelBytes, channels[static_cast<std::size_t>(i)]);

    // The channel file goes into place first: should the data file then
    // fail, the old data file still names no more channels than it had.
    return ReplaceFiles({{*channelPath, channelBytes.Take()}, {dataFilePath, PackRadioData(data)}});
}

void CopyWorkingToSaved() {
    DataState& d = Data();
    // The program's model code is stamped into the working record as well, so both copies agree on
    // it.
    d.Radio.ModelCode = Program().CurrentModelCode;
    d.SavedRadioData = d.Radio;
    const std::size_t n = UsedSlots(d.Radio.ChannelCount);
    // Slots past the count in SavedChannels keep older records.
    std::copy_n(d.Channels.begin(), n, d.SavedChannels.begin());
}

void CopySavedToWorking() {
    DataState& d = Data();
    d.Radio = d.SavedRadioData;
    Program().CurrentModelCode = d.Radio.ModelCode;
    // The band text is rebuilt after the record is replaced, since the band may have changed with
    // it.
    BuildBandText();
    const std::size_t n = UsedSlots(d.Radio.ChannelCount);
    std::copy_n(d.SavedChannels.begin(), n, d.Channels.begin());
}

void NewFile() {
    NewData();
    Ui().ShowListByData();
}

bool SaveDataFile() {
    DataState& d = Data();
    ProgramState& p = Program();
    // Write what CopyWorkingToSaved would make the saved copy, but make it
    // the saved copy only once both files are written.
    RadioData toWrite = d.Radio;
    toWrite.ModelCode = p.CurrentModelCode;
    // The whole working table is passed; WriteDataFiles packs only the first ChannelCount slots.
    if (!WriteDataFiles(p.CurrentFileName, toWrite, d.Channels)) {
        ShowFileError();
        return false;
    }
    CopyWorkingToSaved();
    // Only a successful write clears IsUntitled, so a failed save of a new set keeps it untitled.
    p.IsUntitled = false;
    return true;
}

bool OpenDataFile(const std::string& path) {
    std::optional<DataFileContent> content = ReadDataFiles(path);
    if (!content) {
        ShowFileError();
        return false;
    }
    DataState& d = Data();
    // The file's contents go straight into the saved copy, and the file name is set before
    // CopySavedToWorking and the redraw; a failed read changes nothing.
    d.SavedRadioData = content->Radio;
    std::copy(content->Channels.begin(), content->Channels.end(), d.SavedChannels.begin());
    Program().CurrentFileName = path;
    CopySavedToWorking();
    Ui().ShowListByData();
    Program().IsUntitled = false;
    return true;
}

}  // namespace k26
