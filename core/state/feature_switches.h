#pragma once
// The switches that offer the signalling editors, kept in the binary file
// "Setting.ini": one record of five 16-bit little-endian integers.
#include <cstddef>
#include <cstdint>
#include <string>

namespace k26 {

struct FeatureSwitches {
    std::int16_t FiveToneOn{};  // the 5-tone editor is offered
    std::int16_t TwoToneOn{};   // the 2-tone editor is offered
    std::int16_t DtmfOn{};      // the DTMF editor is offered
    std::int16_t IdentFlag{};   // a flag of the radio's identification reply
    std::int16_t Revealed{};    // the Help items of the switches are shown

    bool operator==(const FeatureSwitches&) const = default;
};

constexpr std::size_t kFeatureSwitchesPackedSize = 10;

// The record at the start of the file; all zero when the file is missing,
// cannot be read or is shorter than one record. Bytes after the record are
// ignored.
FeatureSwitches ReadFeatureSwitchesFile(const std::string& path);

// Writes the record over the first 10 bytes of the file, creating the file
// (and its folder) when missing; bytes after the record stay as they are.
// False when the file cannot be written; the caller reports nothing.
bool WriteFeatureSwitchesFile(const std::string& path, const FeatureSwitches& switches);

}  // namespace k26
