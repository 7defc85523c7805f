/*
 * Reads five 16-bit switch values, in the order the fields are assigned, from the start of a
 * binary file.
 */
#include "core/feature_switches.h"

#include <array>
#include <fstream>

#include "core/byte_codec.h"

namespace k26 {

FeatureSwitches ReadFeatureSwitchesFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::array<std::uint8_t, kFeatureSwitchesPackedSize> bytes{};
    // A file that cannot be opened, or is shorter than the packed size, gives default switches.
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

}  // namespace k26
