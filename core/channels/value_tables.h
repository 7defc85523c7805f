#pragma once
// The fixed value tables that the channel fields index, with the list texts
// the program shows for them.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace k26 {

// An item of a value list: either a text of the language file (TextId not 0)
// or a literal that is the same in every language.
struct ValueText {
    int TextId = 0;
    std::string_view Literal;
};

// ChannelRecord.Step: index 0..9.
constexpr std::size_t kStepCount = 10;
inline constexpr std::array<double, kStepCount> kStepKHz = {
    2.5, 5, 6.25, 8.33, 10, 12.5, 20, 25, 30, 50};
// The same steps in the 10 Hz units of the stored frequencies.
inline constexpr std::array<std::int32_t, kStepCount> kStepTenHz = {
    250, 500, 625, 833, 1000, 1250, 2000, 2500, 3000, 5000};
inline constexpr std::array<std::string_view, kStepCount> kStepTexts = {
    "2.5K", "5K", "6.25K", "8.33K", "10K", "12.5K", "20K", "25K", "30K", "50K"};

// ChannelRecord.Bandwidth: 0 = 25 kHz, 1 = 20 kHz, 2 = 12.5 kHz.
constexpr std::size_t kBandwidthCount = 3;
inline constexpr std::array<std::string_view, kBandwidthCount> kBandwidthTexts = {
    "25KHz", "20KHz", "12.5KHz"};

// ChannelRecord.TxCtcss and RxCtcss: index 0..50.
constexpr std::size_t kCtcssToneCount = 51;
// The tones in units of 0.1 Hz.
inline constexpr std::array<std::int16_t, kCtcssToneCount> kCtcssTenthsHz = {
    625, 670, 693, 719, 744, 770, 797, 825, 854, 885,
    915, 948, 974, 1000, 1035, 1072, 1109, 1148, 1188, 1230,
    1273, 1318, 1365, 1413, 1462, 1514, 1567, 1598, 1622, 1655,
    1679, 1713, 1738, 1773, 1799, 1835, 1862, 1899, 1928, 1966,
    1995, 2035, 2065, 2107, 2181, 2257, 2291, 2336, 2418, 2503,
    2541,
};
// The tones in Hz with one decimal, as the lists show them.
inline constexpr std::array<std::string_view, kCtcssToneCount> kCtcssToneTexts = {
    "62.5", "67.0", "69.3", "71.9", "74.4", "77.0", "79.7", "82.5",
    "85.4", "88.5", "91.5", "94.8", "97.4", "100.0", "103.5", "107.2",
    "110.9", "114.8", "118.8", "123.0", "127.3", "131.8", "136.5", "141.3",
    "146.2", "151.4", "156.7", "159.8", "162.2", "165.5", "167.9", "171.3",
    "173.8", "177.3", "179.9", "183.5", "186.2", "189.9", "192.8", "196.6",
    "199.5", "203.5", "206.5", "210.7", "218.1", "225.7", "229.1", "233.6",
    "241.8", "250.3", "254.1",
};

// ChannelRecord.TxDcs and RxDcs: value v is the code whose three octal
// digits are v in base 8 (19 is 023, 511 is 777).
constexpr std::size_t kDcsCodeCount = 512;
// The three octal digits of DCS value v; "" for a value outside 0..511.
std::string DcsCodeText(int value);
// The value of a three-digit octal DCS code text; -1 for any other text.
int DcsCodeValue(std::string_view text);

// ChannelRecord.TxToneType and RxToneType.
constexpr std::int16_t kToneNone = 0;
constexpr std::int16_t kToneCtcss = 1;
constexpr std::int16_t kToneDcs = 2;
constexpr std::size_t kToneTypeCount = 3;
inline constexpr std::array<ValueText, kToneTypeCount> kToneTypeTexts = {{
    {1206, ""}, {0, "CTCSS"}, {0, "DCS"}}};

// ChannelRecord.TxPower: levels 0..2.
constexpr std::size_t kPowerLevelCount = 3;
inline constexpr std::array<ValueText, kPowerLevelCount> kPowerLevelTexts = {{
    {1204, ""}, {1221, ""}, {1205, ""}}};

// ChannelRecord.SignalKind.
constexpr std::int16_t kSignalNone = 0;
constexpr std::int16_t kSignalDtmf = 1;
constexpr std::int16_t kSignalTwoTone = 2;
constexpr std::int16_t kSignalFiveTone = 3;
constexpr std::size_t kSignalKindCount = 4;
inline constexpr std::array<ValueText, kSignalKindCount> kSignalKindTexts = {{
    {1206, ""}, {0, "DTMF"}, {0, "2Tone"}, {0, "5Tone"}}};

// ChannelRecord.ShiftDir: the transmit frequency equals, lies below or lies
// above the receive frequency.
constexpr std::int16_t kShiftNone = 0;
constexpr std::int16_t kShiftMinus = 1;
constexpr std::int16_t kShiftPlus = 2;
constexpr std::size_t kShiftDirCount = 3;
inline constexpr std::array<ValueText, kShiftDirCount> kShiftDirTexts = {{
    {1210, ""}, {0, "-"}, {0, "+"}}};

}  // namespace k26
