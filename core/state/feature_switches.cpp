#include "core/state/feature_switches.h"

#include <array>
#include <filesystem>
#include <system_error>
#include <fstream>

#include "core/records/byte_codec.h"

namespace k26 {

FeatureSwitches ReadFeatureSwitchesFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::array<std::uint8_t, kFeatureSwitchesPackedSize> bytes{};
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
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    // Open for update so that a longer file keeps its tail; create it when
    // it is missing.
    std::fstream out(path, std::ios::binary | std::ios::in | std::ios::out);
    if (!out.is_open()) out.open(path, std::ios::binary | std::ios::out | std::ios::trunc);
    if (!out.is_open()) return false;
    out.seekp(0);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    return static_cast<bool>(out);
}

}  // namespace k26
