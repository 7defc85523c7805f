/*
 * Reads and writes the five-switch record of Setting.ini through the byte codec, in the same field
 * order both ways: FiveToneOn, TwoToneOn, DtmfOn, IdentFlag, Revealed. A record written here
 * therefore reads back equal, and the writer overlays only the first 10 bytes of an existing file.
 */
#include "core/state/feature_switches.h"

#include <array>
#include <filesystem>
#include <system_error>
#include <fstream>

#include "core/files/user_file.h"
#include "core/records/byte_codec.h"

namespace k26 {

FeatureSwitches ReadFeatureSwitchesFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::array<std::uint8_t, kFeatureSwitchesPackedSize> bytes{};
    // A read shorter than 10 bytes fails the stream, so a short file gives the all-zero record
    // rather than a partly filled one.
    if (!in.read(reinterpret_cast<char*>(bytes.data()), bytes.size())) return {};
    ByteReader rd(bytes);
    FeatureSwitches f;
    f.FiveToneOn = rd.I16();
    f.TwoToneOn = rd.I16();
    f.DtmfOn = rd.I16();
    f.IdentFlag = rd.I16();
    f.Revealed = rd.I16();
    return f;
}

bool WriteFeatureSwitchesFile(const std::string& path, const FeatureSwitches& switches) {
    ByteWriter wr;
    wr.I16(switches.FiveToneOn);
    wr.I16(switches.TwoToneOn);
    wr.I16(switches.DtmfOn);
    wr.I16(switches.IdentFlag);
    wr.I16(switches.Revealed);
    const auto& bytes = wr.bytes();

    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // A folder that cannot be created is not reported here; the write that follows then fails and
    // decides the result.
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    UserFileOptions options;
    options.KeepsEarlierBytes = true;
    FileContent content;
    content.Bytes = bytes;
    // A longer file keeps its tail.
    content.KeepsTail = true;
    return !WriteUserFile(path, content, std::move(options));
}

}  // namespace k26
