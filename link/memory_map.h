/*
 * Describes the radio's memory as a constexpr table of areas, each made of Count equal blocks
 * spaced Stride apart, with the use and the owning converter of each. Two lookups read it:
 * Area(id) indexes the table directly by AreaId, which a compile-time check keeps valid, while
 * AreaAt(address) goes through the per-address index that memory_map.cpp builds from the same
 * rows. The record sizes and most addresses in mem are computed from the rows, so moving an area
 * in its row moves them too; kInfoFirst, kImageLast, kBandLimitSize and kFiveTonePttIdWindow are
 * literals and must be kept in step by hand.
 */
#pragma once
// The map of the radio's 16384-byte memory: every byte from 0x0000 to 0x3FFF
// belongs to exactly one area of the table below. Converters take their
// addresses from here (the named constants at the end), so an address is
// written down once.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "link/radio_image.h"

namespace k26 {

// Sets the length of the owner index in memory_map.cpp, one entry per image address; AreaAt
// reduces every address modulo this size.
constexpr std::size_t kImageSize = kRadioImageSize;

// How the conversions use an area.
enum class AreaUse : std::uint8_t {
    NeverTouched,  // never transferred, never written by anyone
    Unused,        // keeps its preset: no converter writes or reads it
    ReadOnly,      // read from the radio, never written by a converter
    Data,          // written by its owner's writer and read by its reader
};

// The converter that owns an area: its writer may write there, nobody else.
enum class AreaOwner : std::uint8_t {
    // None marks the gaps, the Reserved row and the programming password, which no converter
    // writes.
    None,
    Keys,
    Scan,
    Alert,
    Frequency,   // band limits, channel bitmaps, slots and PTT-ID codes
    Option,      // options, power-on password and message
    FiveTone,
    TwoTone,
    Dtmf,
    CommBook,
    Info,        // embedded dealer information, read only
};

// There is one enumerator per table row, at that row's position. Area(id) indexes kMemoryMap with
// it, and the static_assert below rejects any reordering. Adding an area means adding its
// enumerator and its row at the same place.
enum class AreaId : std::uint8_t {
    Reserved,
    InfoGap0,
    InfoByte,
    InfoGap1,
    AreaCode,
    InfoGap2,
    SerialNumber,
    ProductionDate,
    ManufactureCode,
    UserCode,
    ProgrammingPassword,
    MaintenanceDate,
    DealerCode,
    StockDate,
    SellDate,
    Seller,
    MaintenanceReason,
    ChannelPresentBitmap,
    ChannelPresentGap,
    ScanSkipBitmap,
    ScanSkipGap,
    Gap0140,
    KeyFunctions,
    KeyFunctionsGap,
    BandLimits,
    PowerOnPassword,
    PowerOnPasswordGap,
    OptionBytes1,
    OptionGap1,
    OptionBytes2,
    OptionGap2,
    PowerOnPasswordOn,
    Gap0239,
    SlotPB,
    SlotPA,
    Gap02A0,
    SlotVFO,
    DtmfSettings1,
    DtmfGap1,
    DtmfOwnId,
    DtmfGap2,
    DtmfSettings2,
    DtmfKillDigits,
    DtmfKillLength,
    DtmfStunDigits,
    DtmfStunLength,
    TwoToneSettings,
    TwoToneSettingsGap,
    FiveToneSettings1,
    FiveToneSelfId,
    FiveToneSettingsGap1,
    FiveToneSettings2,
    FiveToneSettingsGap2,
    DtmfPttIdBotDigits,
    DtmfPttIdBotLength,
    DtmfPttIdBotGap,
    DtmfPttIdEotDigits,
    DtmfPttIdEotLength,
    DtmfPttIdEotGap,
    FiveTonePttIdBotGap,
    FiveTonePttIdBot,
    FiveTonePttIdEotGap,
    FiveTonePttIdEot,
    TwoToneBitmap,
    TwoToneBitmapGap,
    FiveToneBitmap,
    FiveToneBitmapGap,
    Alert1,
    AlertGap1,
    Alert2,
    AlertGap2,
    Scan,
    ScanGap,
    UserToneTable,
    PowerOnMessage,
    PowerOnMessageGap,
    DtmfCodeDigits,
    DtmfCodeLength,
    DtmfCodeGap,
    FiveToneInfoHeader,
    FiveToneInfoDigits,
    FiveToneInfoGap1,
    FiveToneInfoName,
    FiveToneInfoGap2,
    ChannelPttIdCodes,
    Gap09E8,
    TwoToneEntryValues,
    TwoToneEntryName,
    TwoToneEntryGap,
    FiveToneEntryGap1,
    FiveToneEntryHeader,
    FiveToneEntryDigits,
    FiveToneEntryName,
    FiveToneEntryGap2,
    CommBookCallIds,
    CommBookNames,
    CommBookNameTail,
    MemorySlots,
    MemorySlotTail,
    Gap3900,
    // Count_ is not an area but the number of enumerators, used as the table's length, so it must
    // stay last.
    Count_,
};

// One area: `Count` blocks of `Length` bytes, block i starting at
// Start + i * Stride (Count 1 for a plain range).
struct MemoryArea {
    // Must equal this row's index in kMemoryMap.
    AreaId Id;
    // The enumerator's name as text; Holds below describes the contents in words.
    std::string_view Name;
    // First byte of block 0.
    std::uint16_t Start;
    // Bytes per block; for a Range this is last - first + 1.
    std::uint16_t Length;
    // Number of blocks; 1 for a Range.
    std::uint16_t Count;
    // Distance from one block's start to the next; 0 for a Range, where only block 0 exists. It
    // can exceed Length, leaving bytes between blocks to interleaved areas: DtmfCodeDigits has
    // Length 12 and Stride 16, and DtmfCodeLength and DtmfCodeGap fill offsets 12 to 15 of each
    // block.
    std::uint16_t Stride;
    AreaUse Use;
    AreaOwner Owner;
    std::string_view Holds;

    // Example: for DtmfCodeDigits, block 15 starts at 0x04F0 and its digits run to 0x04FB, so End
    // is 0x0400 + 15 * 16 + 12 = 0x04FC, not the end of that block's 16-byte stride. For a Range,
    // Count 1 makes the middle term 0, so End is Start + Length.
    constexpr std::uint32_t End() const {  // one past the last byte of the last block
        return static_cast<std::uint32_t>(Start) + (Count - 1u) * Stride + Length;
    }
    // The result is truncated to 16 bits, and i is not checked against Count. For MemorySlots,
    // block 199 starts at 0x2000 + 199 * 32 = 0x38E0.
    constexpr std::uint16_t BlockStart(std::size_t i) const {
        return static_cast<std::uint16_t>(Start + i * Stride);
    }
};

namespace mapdetail {
using U = AreaUse;
using O = AreaOwner;
using A = AreaId;
// Builds a single-block area from an inclusive first..last range: InfoByte, 0x0017 to 0x0017, gets
// Length 1, Count 1 and Stride 0.
constexpr MemoryArea Range(A id, std::string_view name, std::uint16_t first, std::uint16_t last, U use,
                           O owner, std::string_view holds) {
    return {id, name, first, static_cast<std::uint16_t>(last - first + 1), 1, 0, use, owner, holds};
}
// Builds a repeated area from its first block's start, block length, block count and stride,
// passed through unchanged.
constexpr MemoryArea Blocks(A id, std::string_view name, std::uint16_t first, std::uint16_t length,
                            std::uint16_t count, std::uint16_t stride, U use, O owner,
                            std::string_view holds) {
    return {id, name, first, length, count, stride, use, owner, holds};
}
}  // namespace mapdetail

// The whole map, in address order (blocks of repeated areas interleave).
inline constexpr auto kMemoryMap = [] {
    using namespace mapdetail;
    // The array's length is A::Count_. One row too many does not compile, and one row too few
    // leaves value-initialised rows whose Id 0 fails the static_assert below. Each area runs into
    // the next: DtmfCode rows span 0x0400 to 0x04FF, FiveToneInfo rows 0x0500 to 0x05FF, and
    // ChannelPttIdCodes, 200 * 5 bytes from 0x0600, ends where Gap09E8 starts at 0x09E8.
    return std::array<MemoryArea, static_cast<std::size_t>(A::Count_)>{{
        Range(A::Reserved, "Reserved", 0x0000, 0x000F, U::NeverTouched, O::None, "never transferred, never touched"),
        Range(A::InfoGap0, "InfoGap0", 0x0010, 0x0016, U::Unused, O::None, "not used"),
        Range(A::InfoByte, "InfoByte", 0x0017, 0x0017, U::ReadOnly, O::Info, "information byte"),
        Range(A::InfoGap1, "InfoGap1", 0x0018, 0x0018, U::Unused, O::None, "not used"),
        Range(A::AreaCode, "AreaCode", 0x0019, 0x001C, U::ReadOnly, O::Info, "area code, 4 characters"),
        Range(A::InfoGap2, "InfoGap2", 0x001D, 0x001F, U::Unused, O::None, "not used"),
        Range(A::SerialNumber, "SerialNumber", 0x0020, 0x002F, U::ReadOnly, O::Info, "serial number, 16 characters"),
        Range(A::ProductionDate, "ProductionDate", 0x0030, 0x003F, U::ReadOnly, O::Info, "production date, 16 characters"),
        Range(A::ManufactureCode, "ManufactureCode", 0x0040, 0x0047, U::ReadOnly, O::Info, "manufacture code, 8 characters"),
        Range(A::UserCode, "UserCode", 0x0048, 0x004B, U::ReadOnly, O::Info, "user code, 4 characters"),
        Range(A::ProgrammingPassword, "ProgrammingPassword", 0x004C, 0x004F, U::ReadOnly, O::None,
              "the radio's programming password; read only by the password step"),
        Range(A::MaintenanceDate, "MaintenanceDate", 0x0050, 0x005F, U::ReadOnly, O::Info, "maintenance date, 16 characters"),
        Range(A::DealerCode, "DealerCode", 0x0060, 0x006F, U::ReadOnly, O::Info, "dealer code, 16 characters"),
        Range(A::StockDate, "StockDate", 0x0070, 0x007F, U::ReadOnly, O::Info, "stock date, 16 characters"),
        Range(A::SellDate, "SellDate", 0x0080, 0x008F, U::ReadOnly, O::Info, "sell date, 16 characters"),
        Range(A::Seller, "Seller", 0x0090, 0x009F, U::ReadOnly, O::Info, "seller, 16 characters"),
        Range(A::MaintenanceReason, "MaintenanceReason", 0x00A0, 0x00FF, U::ReadOnly, O::Info, "maintenance reason, 96 characters"),
        Range(A::ChannelPresentBitmap, "ChannelPresentBitmap", 0x0100, 0x0119, U::Data, O::Frequency,
              "channel-present bitmap, ids 1 to 202, clear bit = channel in use"),
        Range(A::ChannelPresentGap, "ChannelPresentGap", 0x011A, 0x011F, U::Unused, O::None, "not used"),
        Range(A::ScanSkipBitmap, "ScanSkipBitmap", 0x0120, 0x0139, U::Data, O::Frequency,
              "scan-skip bitmap, ids 1 to 202, clear bit = scanned"),
        Range(A::ScanSkipGap, "ScanSkipGap", 0x013A, 0x013F, U::Unused, O::None, "not used"),
        Range(A::Gap0140, "Gap0140", 0x0140, 0x01EF, U::Unused, O::None, "not used"),
        Range(A::KeyFunctions, "KeyFunctions", 0x01F0, 0x01FE, U::Data, O::Keys, "key functions, 15 bytes"),
        Range(A::KeyFunctionsGap, "KeyFunctionsGap", 0x01FF, 0x01FF, U::Unused, O::None, "not used"),
        Range(A::BandLimits, "BandLimits", 0x0200, 0x020F, U::Data, O::Frequency,
              "band limits rx low, rx high, tx low, tx high: 4 BCD bytes each, 100 Hz units"),
        Range(A::PowerOnPassword, "PowerOnPassword", 0x0210, 0x0215, U::Data, O::Option, "power-on password, 6 characters"),
        Range(A::PowerOnPasswordGap, "PowerOnPasswordGap", 0x0216, 0x021F, U::Unused, O::None, "not used"),
        Range(A::OptionBytes1, "OptionBytes1", 0x0220, 0x0223, U::Data, O::Option, "options 1702 to 1705"),
        Range(A::OptionGap1, "OptionGap1", 0x0224, 0x0224, U::Unused, O::None, "not used"),
        Range(A::OptionBytes2, "OptionBytes2", 0x0225, 0x0235, U::Data, O::Option,
              "options 1707 to 1719, bit bytes, DTMF send time; 0x0229, 0x022A, 0x022D written as 0"),
        Range(A::OptionGap2, "OptionGap2", 0x0236, 0x0237, U::Unused, O::None, "not used"),
        Range(A::PowerOnPasswordOn, "PowerOnPasswordOn", 0x0238, 0x0238, U::Data, O::Option, "power-on password switch"),
        Range(A::Gap0239, "Gap0239", 0x0239, 0x025F, U::Unused, O::None, "not used"),
        Range(A::SlotPB, "SlotPB", 0x0260, 0x027F, U::Data, O::Frequency, "channel slot of PB (id 202)"),
        Range(A::SlotPA, "SlotPA", 0x0280, 0x029F, U::Data, O::Frequency, "channel slot of PA (id 201)"),
        Range(A::Gap02A0, "Gap02A0", 0x02A0, 0x02BF, U::Unused, O::None, "not used"),
        Range(A::SlotVFO, "SlotVFO", 0x02C0, 0x02DF, U::Data, O::Frequency, "channel slot of the VFO (id 203)"),
        Range(A::DtmfSettings1, "DtmfSettings1", 0x02E0, 0x02E5, U::Data, O::Dtmf,
              "DTMF separator, group character, decode response, delays, reset time"),
        Range(A::DtmfGap1, "DtmfGap1", 0x02E6, 0x02E6, U::Unused, O::None, "not used"),
        Range(A::DtmfOwnId, "DtmfOwnId", 0x02E7, 0x02E9, U::Data, O::Dtmf, "DTMF own ID, one decimal digit a byte"),
        Range(A::DtmfGap2, "DtmfGap2", 0x02EA, 0x02EC, U::Unused, O::None, "not used"),
        Range(A::DtmfSettings2, "DtmfSettings2", 0x02ED, 0x02EF, U::Data, O::Dtmf, "DTMF side tone, post-send delay, pause time"),
        Range(A::DtmfKillDigits, "DtmfKillDigits", 0x02F0, 0x02F6, U::Data, O::Dtmf, "DTMF kill code, up to 14 digits"),
        Range(A::DtmfKillLength, "DtmfKillLength", 0x02F7, 0x02F7, U::Data, O::Dtmf, "DTMF kill code length"),
        Range(A::DtmfStunDigits, "DtmfStunDigits", 0x02F8, 0x02FE, U::Data, O::Dtmf, "DTMF stun code, up to 14 digits"),
        Range(A::DtmfStunLength, "DtmfStunLength", 0x02FF, 0x02FF, U::Data, O::Dtmf, "DTMF stun code length"),
        Range(A::TwoToneSettings, "TwoToneSettings", 0x0300, 0x0317, U::Data, O::TwoTone, "2-tone settings"),
        Range(A::TwoToneSettingsGap, "TwoToneSettingsGap", 0x0318, 0x031F, U::Unused, O::None, "not used"),
        Range(A::FiveToneSettings1, "FiveToneSettings1", 0x0320, 0x0324, U::Data, O::FiveTone,
              "5-tone reserved byte, decode response, standard, self ID length, tone length"),
        Range(A::FiveToneSelfId, "FiveToneSelfId", 0x0325, 0x0329, U::Data, O::FiveTone, "5-tone self ID, one decimal digit a byte"),
        Range(A::FiveToneSettingsGap1, "FiveToneSettingsGap1", 0x032A, 0x032A, U::Unused, O::None, "not used"),
        Range(A::FiveToneSettings2, "FiveToneSettings2", 0x032B, 0x0335, U::Data, O::FiveTone, "5-tone times, delays, decode time"),
        Range(A::FiveToneSettingsGap2, "FiveToneSettingsGap2", 0x0336, 0x033F, U::Unused, O::None, "not used"),
        Range(A::DtmfPttIdBotDigits, "DtmfPttIdBotDigits", 0x0340, 0x034B, U::Data, O::Dtmf, "DTMF PTT-ID code at begin, up to 24 digits"),
        Range(A::DtmfPttIdBotLength, "DtmfPttIdBotLength", 0x034C, 0x034C, U::Data, O::Dtmf, "its length"),
        Range(A::DtmfPttIdBotGap, "DtmfPttIdBotGap", 0x034D, 0x034F, U::Unused, O::None, "not used"),
        Range(A::DtmfPttIdEotDigits, "DtmfPttIdEotDigits", 0x0350, 0x035B, U::Data, O::Dtmf, "DTMF PTT-ID code at end, up to 24 digits"),
        Range(A::DtmfPttIdEotLength, "DtmfPttIdEotLength", 0x035C, 0x035C, U::Data, O::Dtmf, "its length"),
        Range(A::DtmfPttIdEotGap, "DtmfPttIdEotGap", 0x035D, 0x035F, U::Unused, O::None, "not used"),
        Range(A::FiveTonePttIdBotGap, "FiveTonePttIdBotGap", 0x0360, 0x0360, U::Unused, O::None, "not used"),
        Range(A::FiveTonePttIdBot, "FiveTonePttIdBot", 0x0361, 0x036F, U::Data, O::FiveTone,
              "5-tone PTT-ID entry at begin: standard, length, tone length, up to 24 digits"),
        Range(A::FiveTonePttIdEotGap, "FiveTonePttIdEotGap", 0x0370, 0x0370, U::Unused, O::None, "not used"),
        Range(A::FiveTonePttIdEot, "FiveTonePttIdEot", 0x0371, 0x037F, U::Data, O::FiveTone,
              "5-tone PTT-ID entry at end: standard, length, tone length, up to 24 digits"),
        Range(A::TwoToneBitmap, "TwoToneBitmap", 0x0380, 0x0383, U::Data, O::TwoTone, "2-tone entry bitmap, 32 entries, clear = holds a code"),
        Range(A::TwoToneBitmapGap, "TwoToneBitmapGap", 0x0384, 0x038F, U::Unused, O::None, "not used"),
        Range(A::FiveToneBitmap, "FiveToneBitmap", 0x0390, 0x039C, U::Data, O::FiveTone, "5-tone entry bitmap, 100 entries, clear = holds a code"),
        Range(A::FiveToneBitmapGap, "FiveToneBitmapGap", 0x039D, 0x039F, U::Unused, O::None, "not used"),
        Range(A::Alert1, "Alert1", 0x03A0, 0x03A6, U::Data, O::Alert, "alert settings"),
        Range(A::AlertGap1, "AlertGap1", 0x03A7, 0x03A7, U::Unused, O::None, "not used"),
        Range(A::Alert2, "Alert2", 0x03A8, 0x03AC, U::Data, O::Alert, "emergency channel, cycle, auto detect, lone worker"),
        Range(A::AlertGap2, "AlertGap2", 0x03AD, 0x03AF, U::Unused, O::None, "not used"),
        Range(A::Scan, "Scan", 0x03B0, 0x03BD, U::Data, O::Scan, "scan settings"),
        Range(A::ScanGap, "ScanGap", 0x03BE, 0x03BF, U::Unused, O::None, "not used"),
        Range(A::UserToneTable, "UserToneTable", 0x03C0, 0x03DF, U::Data, O::FiveTone, "user tone table, 16 words low byte first"),
        Range(A::PowerOnMessage, "PowerOnMessage", 0x03E0, 0x03E6, U::Data, O::Option, "power-on message, 7 characters"),
        Range(A::PowerOnMessageGap, "PowerOnMessageGap", 0x03E7, 0x03FF, U::Unused, O::None, "not used"),
        Blocks(A::DtmfCodeDigits, "DtmfCodeDigits", 0x0400, 12, 16, 16, U::Data, O::Dtmf, "DTMF code memory digits, up to 24"),
        Blocks(A::DtmfCodeLength, "DtmfCodeLength", 0x040C, 1, 16, 16, U::Data, O::Dtmf, "DTMF code memory length"),
        Blocks(A::DtmfCodeGap, "DtmfCodeGap", 0x040D, 3, 16, 16, U::Unused, O::None, "not used"),
        Blocks(A::FiveToneInfoHeader, "FiveToneInfoHeader", 0x0500, 3, 8, 32, U::Data, O::FiveTone,
               "5-tone information code: decode function, decode response, length"),
        Blocks(A::FiveToneInfoDigits, "FiveToneInfoDigits", 0x0503, 12, 8, 32, U::Data, O::FiveTone,
               "5-tone information code digits, one a byte, up to 12"),
        Blocks(A::FiveToneInfoGap1, "FiveToneInfoGap1", 0x050F, 1, 8, 32, U::Unused, O::None, "not used"),
        Blocks(A::FiveToneInfoName, "FiveToneInfoName", 0x0510, 7, 8, 32, U::Data, O::FiveTone, "5-tone information code name"),
        Blocks(A::FiveToneInfoGap2, "FiveToneInfoGap2", 0x0517, 9, 8, 32, U::Unused, O::None, "not used"),
        Blocks(A::ChannelPttIdCodes, "ChannelPttIdCodes", 0x0600, 5, 200, 5, U::Data, O::Frequency,
               "PTT-ID codes of channels 1 to 200, one hex digit a byte"),
        Range(A::Gap09E8, "Gap09E8", 0x09E8, 0x0AFF, U::Unused, O::None, "not used"),
        Blocks(A::TwoToneEntryValues, "TwoToneEntryValues", 0x0B00, 8, 32, 16, U::Data, O::TwoTone,
               "2-tone entry counts and tones, low byte first"),
        Blocks(A::TwoToneEntryName, "TwoToneEntryName", 0x0B08, 7, 32, 16, U::Data, O::TwoTone, "2-tone entry name"),
        Blocks(A::TwoToneEntryGap, "TwoToneEntryGap", 0x0B0F, 1, 32, 16, U::Unused, O::None, "not used"),
        Blocks(A::FiveToneEntryGap1, "FiveToneEntryGap1", 0x0D00, 1, 100, 32, U::Unused, O::None, "not used"),
        Blocks(A::FiveToneEntryHeader, "FiveToneEntryHeader", 0x0D01, 3, 100, 32, U::Data, O::FiveTone,
               "5-tone entry standard, length, tone length"),
        Blocks(A::FiveToneEntryDigits, "FiveToneEntryDigits", 0x0D04, 20, 100, 32, U::Data, O::FiveTone,
               "5-tone entry digits, two a byte, up to 40"),
        Blocks(A::FiveToneEntryName, "FiveToneEntryName", 0x0D18, 7, 100, 32, U::Data, O::FiveTone, "5-tone entry name"),
        Blocks(A::FiveToneEntryGap2, "FiveToneEntryGap2", 0x0D1F, 1, 100, 32, U::Unused, O::None, "not used"),
        Blocks(A::CommBookCallIds, "CommBookCallIds", 0x1980, 5, 128, 5, U::Data, O::CommBook, "communication book call IDs"),
        Blocks(A::CommBookNames, "CommBookNames", 0x1C00, 7, 128, 8, U::Data, O::CommBook, "communication book names"),
        Blocks(A::CommBookNameTail, "CommBookNameTail", 0x1C07, 1, 128, 8, U::ReadOnly, O::CommBook,
               "eighth name byte: read, never written"),
        Blocks(A::MemorySlots, "MemorySlots", 0x2000, 31, 200, 32, U::Data, O::Frequency, "channel slots of channels 1 to 200"),
        Blocks(A::MemorySlotTail, "MemorySlotTail", 0x201F, 1, 200, 32, U::Unused, O::None, "last slot byte, not used"),
        Range(A::Gap3900, "Gap3900", 0x3900, 0x3FFF, U::Unused, O::None, "not used"),
    }};
}();

// Area(id) indexes the table by id, so the rows keep the order of AreaId.
static_assert([] {
    // Runs at compile time; a failure does not name the row, so on a failed build compare each
    // row's Id with the enumerator at its position.
    for (std::size_t i = 0; i < kMemoryMap.size(); ++i)
        if (static_cast<std::size_t>(kMemoryMap[i].Id) != i) return false;
    return true;
}());

// Constant-time lookup by enumerator. id must be a real area, not Count_.
constexpr const MemoryArea& Area(AreaId id) {
    return kMemoryMap[static_cast<std::size_t>(id)];
}
// Usable in constant expressions, which lets the mem constants below be fixed at compile time.
constexpr std::uint16_t AreaStart(AreaId id) { return Area(id).Start; }

// The area that holds an address (the map covers every address once).
const MemoryArea& AreaAt(std::uint16_t address);

// Every area, in table order.
std::span<const MemoryArea> MemoryMap();

// Layout of the records inside repeated areas and named addresses the
// converters use. All of them derive from the table above.
namespace mem {
// A literal, not taken from the table: the byte after the Reserved row, which ends at 0x000F.
inline constexpr std::uint16_t kInfoFirst = 0x0010;           // first byte read from the radio
// Resolves to 0x0100. The rows from InfoGap0 through MaintenanceReason, 0x0010 to 0x00FF, lie
// between kInfoFirst and this address.
inline constexpr std::uint16_t kWriteFirst = AreaStart(AreaId::ChannelPresentBitmap);  // first byte sent
// A literal equal to the last byte of Gap3900, the end of the table.
inline constexpr std::uint16_t kImageLast = 0x3FFF;

inline constexpr std::uint16_t kChannelPresentBitmap = AreaStart(AreaId::ChannelPresentBitmap);
inline constexpr std::uint16_t kScanSkipBitmap = AreaStart(AreaId::ScanSkipBitmap);
inline constexpr std::uint16_t kBandLimits = AreaStart(AreaId::BandLimits);
// A literal: four 4-byte limits fill the 16 bytes of BandLimits, so limit k starts at kBandLimits
// + 4 * k.
inline constexpr std::uint16_t kBandLimitSize = 4;
// PA sits at 0x0280, after PB at 0x0260, which is why the table lists PB first.
inline constexpr std::uint16_t kSlotPA = AreaStart(AreaId::SlotPA);
inline constexpr std::uint16_t kSlotPB = AreaStart(AreaId::SlotPB);
// The VFO slot is at 0x02C0, past Gap02A0. PA, PB and VFO are each 32 bytes, the same as
// kChannelSlotSize.
inline constexpr std::uint16_t kSlotVFO = AreaStart(AreaId::SlotVFO);
inline constexpr std::uint16_t kMemorySlots = AreaStart(AreaId::MemorySlots);
// Taken from the Stride (32), not the Length (31), so a channel's record includes its
// MemorySlotTail byte; record k, counting from 0, starts at 0x2000 + 32 * k, and the last one ends
// at 0x38FF, just below Gap3900.
inline constexpr std::uint16_t kChannelSlotSize = Area(AreaId::MemorySlots).Stride;
inline constexpr std::uint16_t kChannelPttIdCodes = AreaStart(AreaId::ChannelPttIdCodes);
// Length and Stride are both 5 here, so consecutive codes touch; 200 of them end at 0x0600 + 1000
// - 1 = 0x09E7.
inline constexpr std::uint16_t kChannelPttIdSize = Area(AreaId::ChannelPttIdCodes).Length;

inline constexpr std::uint16_t kKeyFunctions = AreaStart(AreaId::KeyFunctions);
inline constexpr std::uint16_t kScan = AreaStart(AreaId::Scan);
// Start of Alert1; Alert2 lies 8 bytes higher, at 0x03A8, past the one-byte AlertGap1.
inline constexpr std::uint16_t kAlert = AreaStart(AreaId::Alert1);
// Six bytes, 0x0210 to 0x0215; its on/off switch is the separate byte kPowerOnPasswordOn at
// 0x0238.
inline constexpr std::uint16_t kPowerOnPassword = AreaStart(AreaId::PowerOnPassword);
// Start of OptionBytes1, 0x0220; OptionBytes2 follows at 0x0225, after the one-byte OptionGap1.
inline constexpr std::uint16_t kOptions = AreaStart(AreaId::OptionBytes1);
inline constexpr std::uint16_t kPowerOnPasswordOn = AreaStart(AreaId::PowerOnPasswordOn);
// Seven bytes, 0x03E0 to 0x03E6.
inline constexpr std::uint16_t kPowerOnMessage = AreaStart(AreaId::PowerOnMessage);
inline constexpr std::uint16_t kInfoByte = AreaStart(AreaId::InfoByte);
// Four bytes, 0x0019 to 0x001C, marked ReadOnly in the table.
inline constexpr std::uint16_t kAreaCode = AreaStart(AreaId::AreaCode);

// Start of DtmfSettings1, 0x02E0; DtmfSettings2 at 0x02ED has no constant of its own and lies 13
// bytes higher.
inline constexpr std::uint16_t kDtmfSettings = AreaStart(AreaId::DtmfSettings1);
inline constexpr std::uint16_t kDtmfOwnId = AreaStart(AreaId::DtmfOwnId);
// The kill code has 7 bytes, 0x02F0 to 0x02F6, for up to 14 digits, and its length at 0x02F7; the
// stun code below has the same layout from 0x02F8, with its length at 0x02FF.
inline constexpr std::uint16_t kDtmfKillDigits = AreaStart(AreaId::DtmfKillDigits);
inline constexpr std::uint16_t kDtmfKillLength = AreaStart(AreaId::DtmfKillLength);
inline constexpr std::uint16_t kDtmfStunDigits = AreaStart(AreaId::DtmfStunDigits);
inline constexpr std::uint16_t kDtmfStunLength = AreaStart(AreaId::DtmfStunLength);
// Each PTT-ID code has 12 bytes for up to 24 digits, with its length byte right after, at 0x034C
// for begin and 0x035C for end.
inline constexpr std::uint16_t kDtmfPttIdBotDigits = AreaStart(AreaId::DtmfPttIdBotDigits);
inline constexpr std::uint16_t kDtmfPttIdBotLength = AreaStart(AreaId::DtmfPttIdBotLength);
inline constexpr std::uint16_t kDtmfPttIdEotDigits = AreaStart(AreaId::DtmfPttIdEotDigits);
inline constexpr std::uint16_t kDtmfPttIdEotLength = AreaStart(AreaId::DtmfPttIdEotLength);
inline constexpr std::uint16_t kDtmfCodes = AreaStart(AreaId::DtmfCodeDigits);
// The Stride, 16, so a code's record spans its digit, length and gap bytes; 16 records fill 0x0400
// to 0x04FF.
inline constexpr std::uint16_t kDtmfCodeSize = Area(AreaId::DtmfCodeDigits).Stride;
// 0x040C - 0x0400 = 12: a record's length byte follows its 12 digit bytes.
inline constexpr std::uint16_t kDtmfCodeLengthOffset = AreaStart(AreaId::DtmfCodeLength) - kDtmfCodes;

// 24 bytes, 0x0300 to 0x0317.
inline constexpr std::uint16_t kTwoToneSettings = AreaStart(AreaId::TwoToneSettings);
// Four bytes at 0x0380, one bit for each of the 32 entries.
inline constexpr std::uint16_t kTwoToneBitmap = AreaStart(AreaId::TwoToneBitmap);
inline constexpr std::uint16_t kTwoToneEntries = AreaStart(AreaId::TwoToneEntryValues);
// 16-byte records; 32 of them fill 0x0B00 to 0x0CFF, up to the five-tone entries at 0x0D00.
inline constexpr std::uint16_t kTwoToneEntrySize = Area(AreaId::TwoToneEntryValues).Stride;
// 0x0B08 - 0x0B00 = 8: the name follows 8 bytes of counts and tones.
inline constexpr std::uint16_t kTwoToneNameOffset = AreaStart(AreaId::TwoToneEntryName) - kTwoToneEntries;

// Start of FiveToneSettings1, 0x0320; the self ID at 0x0325 and FiveToneSettings2 at 0x032B lie
// above it.
inline constexpr std::uint16_t kFiveToneSettings = AreaStart(AreaId::FiveToneSettings1);
inline constexpr std::uint16_t kFiveToneSelfId = AreaStart(AreaId::FiveToneSelfId);
// Taken from the gap byte, not from FiveTonePttIdBot, so entry offsets count that byte; the begin
// window runs 0x0360 to 0x036F.
inline constexpr std::uint16_t kFiveTonePttIdBot = AreaStart(AreaId::FiveTonePttIdBotGap);  // entry layout base
inline constexpr std::uint16_t kFiveTonePttIdEot = AreaStart(AreaId::FiveTonePttIdEotGap);
// A literal: the gap byte plus the 15-byte entry. Both windows, at 0x0360 and 0x0370, are this
// long.
inline constexpr std::uint16_t kFiveTonePttIdWindow = 16;  // bytes of one PTT-ID entry window
// 13 bytes, 0x0390 to 0x039C, enough bits for the 100 entries.
inline constexpr std::uint16_t kFiveToneBitmap = AreaStart(AreaId::FiveToneBitmap);
// 32 bytes: 16 two-byte words, low byte first.
inline constexpr std::uint16_t kUserToneTable = AreaStart(AreaId::UserToneTable);
inline constexpr std::uint16_t kFiveToneInfoCodes = AreaStart(AreaId::FiveToneInfoHeader);
// 32-byte records; 8 of them fill 0x0500 to 0x05FF.
inline constexpr std::uint16_t kFiveToneInfoCodeSize = Area(AreaId::FiveToneInfoHeader).Stride;
// 0x0510 - 0x0500 = 16: the 3 header bytes, 12 digit bytes and one gap byte come first.
inline constexpr std::uint16_t kFiveToneInfoNameOffset = AreaStart(AreaId::FiveToneInfoName) - kFiveToneInfoCodes;
// Based on FiveToneEntryGap1 at 0x0D00, so the leading gap byte is offset 0 and the header starts
// at offset 1.
inline constexpr std::uint16_t kFiveToneEntries = AreaStart(AreaId::FiveToneEntryGap1);
// Stride 32, the same in every FiveToneEntry row; 100 records end at 0x0D00 + 3200 - 1 = 0x197F,
// just below CommBookCallIds.
inline constexpr std::uint16_t kFiveToneEntrySize = Area(AreaId::FiveToneEntryHeader).Stride;
// 0x0D04 - 0x0D00 = 4: the gap byte and the 3 header bytes precede the digits.
inline constexpr std::uint16_t kFiveToneEntryDigitsOffset = AreaStart(AreaId::FiveToneEntryDigits) - kFiveToneEntries;
// 0x0D18 - 0x0D00 = 24, after the 20 digit bytes.
inline constexpr std::uint16_t kFiveToneEntryNameOffset = AreaStart(AreaId::FiveToneEntryName) - kFiveToneEntries;

inline constexpr std::uint16_t kCommBookCallIds = AreaStart(AreaId::CommBookCallIds);
// Stride 5 equals the Length, so the IDs touch; 128 of them fill 0x1980 to 0x1BFF.
inline constexpr std::uint16_t kCommBookCallIdSize = Area(AreaId::CommBookCallIds).Stride;
inline constexpr std::uint16_t kCommBookNames = AreaStart(AreaId::CommBookNames);
// Stride 8 includes the ReadOnly tail byte at offset 7 that CommBookNameTail holds; 128 names fill
// 0x1C00 to 0x1FFF, up to MemorySlots at 0x2000.
inline constexpr std::uint16_t kCommBookNameSize = Area(AreaId::CommBookNames).Stride;
}  // namespace mem

}  // namespace k26
