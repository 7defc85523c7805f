/*
 * Moves digit codes, decimal numbers, frequencies and band limits between record texts and image
 * bytes for the rows of field_texts.h. Hexadecimal codes travel two digits a byte or one a byte,
 * and a count outside 0 to most counts as no digit. Frequencies reuse the hex-pair path with a
 * fixed count of 8, so the ninth digit is rebuilt on reading.
 */
#include "link/field_texts.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/frequency/default_band_limit.h"
#include "core/helpers/strict_number.h"
#include "link/memory_map.h"

namespace k26 {

namespace {

// Upper-case hexadecimal without a leading zero: 5 gives "5", 18 gives "12".
std::string HexOf(std::uint8_t b) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string s;
    // A single digit for 0 to 15 and two above, which is why ReadHexDigitBytes cuts its text
    // afterwards.
    if (b >= 16) s += kDigits[b / 16];
    s += kDigits[b % 16];
    return s;
}

// A count below 0 or above `most` counts as 0.
std::size_t CountWithin(long long count, long long most) {
    return (count < 0 || count > most) ? 0 : static_cast<std::size_t>(count);
}

// The stored code padded with `pad` to `count` characters and cut to them,
// so the radio gets exactly as many digits as it counts.
std::string DigitsToSend(std::string_view stored, std::size_t count, char pad) {
    std::string s(stored);
    // Pad first, then cut, so "12" with count 4 and pad '0' gives "1200", and "123456" with count
    // 4 gives "1234".
    if (s.size() < count) s.append(count - s.size(), pad);
    s.resize(count);
    return s;
}

}  // namespace

void PutHexPairs(AreaWriter& out, std::uint32_t address, std::string digits, long long count, long long most,
                 char pad, bool cutToCount) {
    const std::size_t n = CountWithin(count, most);
    if (cutToCount) digits = DigitsToSend(digits, n, pad);
    else if (digits.size() < n) digits.append(n - digits.size(), pad);
    // An odd count still needs a whole byte: count 3 of "123" becomes "1230" and the loop sends
    // two bytes.
    if (digits.size() % 2 != 0) digits.push_back(pad);
    for (std::size_t j = 0; j < n; j += 2) out.Put(address + j / 2, HexPairByte(digits[j], digits[j + 1]));
}

std::string ReadHexPairs(const RadioImage& image, std::uint32_t address, long long count, long long most) {
    const std::size_t n = CountWithin(count, most);
    // Reads (n + 1) / 2 bytes, enough for n digits, then cuts the text to n, dropping the low
    // nibble of an odd count.
    std::string s = HexTextOf(image, static_cast<std::uint16_t>(address), (n + 1) / 2);
    s.resize(n);
    return s;
}

void PutHexDigitBytes(AreaWriter& out, std::uint32_t address, std::string_view stored, long long count, char pad) {
    const std::string digits = DigitsToSend(stored, static_cast<std::size_t>(std::max(count, 0ll)), pad);
    for (std::size_t i = 0; i < digits.size(); ++i) out.Put(address + i, HexDigitByte(digits[i]));
}

std::string ReadHexDigitBytes(RadioImage& image, std::uint32_t address, long long count, BadDigit bad) {
    const std::size_t n = static_cast<std::size_t>(std::max(count, 0ll));
    std::string s;
    for (std::size_t i = 0; i < n; ++i) {
        // The address wraps with the image size, and the byte is held by reference so ZeroInImage
        // can rewrite it.
        std::uint8_t& b = image.Bytes[(address + i) % kImageSize];
        if (b > 15 && bad == BadDigit::ZeroInImage) b = 0;
        s += HexOf(b);
    }
    // Bytes 1, 0x1A, 3 with count 3 give "1" "1A" "3" = "11A3", cut to "11A".
    s.resize(n);
    return s;
}

std::string ReadDecimalTexts(const RadioImage& image, std::uint32_t address, long long count, std::size_t window) {
    const std::size_t n = std::min(static_cast<std::size_t>(std::max(count, 0ll)), window);
    std::string s;
    // Each byte gives its whole decimal text, so 12 adds "12" and the result can be longer than n.
    for (std::size_t i = 0; i < n; ++i) s += std::to_string(image.Bytes[(address + i) % kImageSize]);
    return s;
}

std::string PaddedNumberText(std::string_view stored, std::size_t digits) {
    std::string s(stored);
    // A field that is not a number is sent as all zeros.
    if (!IsNumeric(s)) return std::string(digits, '0');
    if (s.size() < digits) s.append(digits - s.size(), '0');
    return s;
}

std::string ReadPaddedNumber(const RadioImage& image, std::uint32_t address, std::size_t digits) {
    std::string s;
    for (std::size_t i = 0; i < digits; ++i) {
        const std::uint8_t digit = image.Bytes[(address + i) % kImageSize];
        // One byte above 9 voids the whole number.
        if (digit > 9) return std::string(digits, '0');
        s.push_back(static_cast<char>('0' + digit));
    }
    return s;
}

// Eight F digits pack into FF FF FF FF, the bytes of no frequency.
std::string FrequencyToSend(std::string trimmed) { return trimmed.empty() ? "FFFFFFFF" : trimmed; }

void PutFrequency(AreaWriter& out, std::uint32_t address, std::string digits) {
    // Count 8 with no cutting sends only the first 8 digits, so the ninth digit of a text is never
    // written.
    PutHexPairs(out, address, std::move(digits), 8, 8, '0', false);
}

std::string ReadFrequency(const RadioImage& image, std::uint32_t address) {
    std::string s = ReadHexPairs(image, address, 8, 8);
    // An unset or damaged field reads as zeros before the ninth digit is added.
    if (!IsNumeric(s)) s = "00000000";
    return s + NinthDigitAfter(s.back());
}

double ReadBandLimit(const RadioImage& image, std::uint32_t address, int index) {
    const std::string s = ReadHexPairs(image, address, 8, 8);
    // Digits "01360000" become "0136.0000", 136 MHz; non-decimal bytes fall to the default of this
    // limit index.
    const std::optional<double> mhz = IsNumeric(s) ? ParseNumber(s.substr(0, 4) + "." + s.substr(4)) : std::nullopt;
    return mhz ? *mhz : DefaultBandLimit(index);
}

}  // namespace k26
