#pragma once
// The arithmetic of 2-tone frequencies: a tone as typed (Hz, a decimal text)
// to its stored value in 0.1 Hz and back, the two clamps, and the timer
// counts the radio needs. Texts are read as exact decimals, so a tone of
// 321.65 Hz is exactly half-way between 3216 and 3217 tenths whatever binary
// doubles would make of it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace k26 {

// The limits in Hz: the tone boxes and the code grid keep tones in 288 to
// 3116; storing the settings keeps 280 to 3116 (280, not 288: the radio
// takes a decode tone down to 280 Hz). A text that is not a number stores
// as 2000 Hz.
inline constexpr int kToneMaxHz = 3116;
inline constexpr int kToneBoxMinHz = 288;
inline constexpr int kToneStoreMinHz = 280;
inline constexpr int kToneNotNumericHz = 2000;

// Timer counts: the integer part of 9600000 / (divisor x f), f in Hz; the
// decode tones of the settings use 2 x f, the code entries 16 x f.
inline constexpr std::int64_t kToneCountClock = 9600000;
inline constexpr int kDecodeCountDivisor = 2;
inline constexpr int kEntryCountDivisor = 16;

// A numeric text (the program's strict test) as the exact decimal
// Mantissa / 10^Scale. Digits beyond the 18th after the point are dropped;
// an integer part beyond nine digits reads as 999999999 (every use clamps
// far below that).
struct ToneDecimal {
    bool Negative = false;
    unsigned __int128 Mantissa = 0;
    int Scale = 0;
};
std::optional<ToneDecimal> ParseToneDecimal(std::string_view text);

// The text a tone box is left with when the focus leaves it: empty counts
// as 0 and gives "288"; a text that is not a number gives "2000" (the value
// storing it would take, so the box and the data agree); above 3116 gives
// "3116", below 288 "288"; any other value its shortest decimal text
// ("0500.50" gives "500.5").
std::string ToneBoxLeaveText(std::string_view text);

// The text a tone box is read as when the settings are stored: not a number
// (empty included) gives "2000"; above 3116 "3116"; below 280 "280"; any
// other value its shortest decimal text.
std::string ToneStoreText(std::string_view text);

// A tone text already clamped by one of the rules above, in 0.1 Hz rounded
// to a whole number, a half to the even neighbour; nothing for a text that
// is not a number.
std::optional<std::uint16_t> ToneTenths(std::string_view text);

// The integer part of 9600000 / (divisor x f) for the tone text f (Hz);
// nothing for a text that is not a number or not above 0, or a result that
// does not fit two bytes.
std::optional<std::uint16_t> ToneCount(std::string_view text, int divisor);

// A stored tone in 0.1 Hz shown in Hz with one decimal: 3217 gives "321.7",
// 5 gives "0.5".
std::string TenthsText(int tenths);

}  // namespace k26
