// The two slot layouts of the 5-tone area: information codes (one digit a
// byte) and code entries (two digits a byte), each in both directions.
#include <string>

#include "core/fixed_text.h"
#include "core/fixed_text_fill.h"
#include "link/area_five_tone.h"
#include "link/memory_map.h"

namespace k26 {

namespace {

// Offsets inside an information code slot.
constexpr std::uint16_t kCodeDigits =
    static_cast<std::uint16_t>(AreaStart(AreaId::FiveToneInfoDigits) - mem::kFiveToneInfoCodes);
constexpr std::uint16_t kCodeName = mem::kFiveToneInfoNameOffset;
static_assert(Area(AreaId::FiveToneInfoDigits).Length == kFiveToneInfoCodeMaxDigits);

// Offsets inside an entry slot; the PTT-ID windows share the layout.
constexpr std::uint16_t kEntryHeader =
    static_cast<std::uint16_t>(AreaStart(AreaId::FiveToneEntryHeader) - mem::kFiveToneEntries);
constexpr std::uint16_t kEntryDigits = mem::kFiveToneEntryDigitsOffset;
constexpr std::uint16_t kEntryName = mem::kFiveToneEntryNameOffset;
constexpr std::uint16_t kNameWidth = Area(AreaId::FiveToneEntryName).Length;
static_assert(Area(AreaId::FiveToneEntryDigits).Length * 2 == kFiveToneEntryMaxDigits);
static_assert(Area(AreaId::FiveToneInfoName).Length == kNameWidth);
// A PTT-ID window: one unused byte, the header, then the digit bytes.
static_assert((mem::kFiveTonePttIdWindow - kEntryDigits) * 2 == kFiveTonePttIdMaxDigits);
static_assert(Area(AreaId::FiveTonePttIdBot).Length == mem::kFiveTonePttIdWindow - kEntryHeader);

// The stored code cut or padded with the repeat tone "E" to `length`
// characters, so the radio always gets exactly as many digits as it counts.
std::string DigitsToSend(std::string_view stored, std::size_t length) {
    std::string s = TrimAtNull(stored);
    if (s.size() < length) s.append(length - s.size(), 'E');
    s.resize(length);
    return s;
}

[[noreturn]] void TooLong(const char* what, int length, int most) {
    throw ImageWriteError(std::string(what) + " of " + std::to_string(length) + " digits does not fit its " +
                          std::to_string(most) + "-digit window");
}

// Upper-case hexadecimal without a leading zero: 5 gives "5", 18 gives "12".
std::string HexOf(std::uint8_t b) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string s;
    if (b >= 16) s += kDigits[b / 16];
    s += kDigits[b % 16];
    return s;
}

// A name read from the image (ending in one NUL when shorter than its
// slot) as a fixed-width field: the text, one NUL, blanks.
template <std::size_t N>
void StoreName(FixedText<N>& field, const std::string& read) {
    SetFixedText(field, std::string_view(read).substr(0, read.find('\0')));
}

std::uint8_t FfAsZero(std::uint8_t b) { return b == 0xFF ? 0 : b; }

}  // namespace

std::uint8_t ToneLengthCode(std::uint8_t milliseconds) {
    return (milliseconds >= 30 && milliseconds <= 100) ? static_cast<std::uint8_t>(milliseconds / 10) : 7;
}

std::uint8_t ToneLengthFromCode(std::uint8_t code) {
    return (code >= 3 && code <= 10) ? static_cast<std::uint8_t>(code * 10) : 70;
}

void SetFiveToneCodeBytes(const FiveToneCode& code, std::uint16_t a, AreaWriter& out) {
    if (code.Length > kFiveToneInfoCodeMaxDigits) TooLong("information code", code.Length, kFiveToneInfoCodeMaxDigits);
    out.Put(a, code.DecodeFunction);
    out.Put(a + 1u, code.DecodeResponse);
    out.Put(a + 2u, code.Length);
    const std::string digits = DigitsToSend(std::string_view(code.Code.data(), code.Code.size()), code.Length);
    for (std::size_t i = 0; i < digits.size(); ++i) out.Put(a + kCodeDigits + i, HexDigitByte(digits[i]));
    out.PutText(a + kCodeName, kNameWidth, TrimAtNull(code.Name), 0x00);
}

void GetFiveToneCodeBytes(FiveToneCode& code, std::uint16_t a, const RadioImage& image) {
    code.DecodeFunction = FfAsZero(image[a]);
    code.DecodeResponse = FfAsZero(image[a + 1u]);
    const std::uint8_t length = FfAsZero(image[a + 2u]);
    code.Length = length <= kFiveToneInfoCodeMaxDigits ? length : 0;
    std::string s;
    for (std::size_t i = 0; i < code.Length; ++i) s += HexOf(image[a + kCodeDigits + i]);
    s.resize(code.Length);
    SetFixedText(code.Code, s);
    StoreName(code.Name, ImageTextStoppingAtEmpty(image, static_cast<std::uint16_t>(a + kCodeName), kNameWidth));
}

void SetFiveToneEntryBytes(const FiveToneEntry& entry, std::uint16_t a, bool withName, AreaWriter& out) {
    const int most = withName ? kFiveToneEntryMaxDigits : kFiveTonePttIdMaxDigits;
    if (entry.Length > most) TooLong(withName ? "5-tone entry" : "PTT-ID code", entry.Length, most);
    out.Put(a + kEntryHeader, entry.Standard);
    out.Put(a + kEntryHeader + 1u, entry.Length);
    out.Put(a + kEntryHeader + 2u, ToneLengthCode(entry.ToneLength));
    std::string digits = DigitsToSend(std::string_view(entry.Code.data(), entry.Code.size()), entry.Length);
    if (digits.size() % 2 != 0) digits += 'E';
    for (std::size_t i = 0; i < digits.size(); i += 2)
        out.Put(a + kEntryDigits + i / 2, HexPairByte(digits[i], digits[i + 1]));
    if (withName) out.PutText(a + kEntryName, kNameWidth, TrimAtNull(entry.Name), 0x20);
}

void GetFiveToneEntryBytes(FiveToneEntry& entry, std::uint16_t a, bool withName, const RadioImage& image) {
    const int most = withName ? kFiveToneEntryMaxDigits : kFiveTonePttIdMaxDigits;
    entry.Standard = image[a + kEntryHeader];
    const std::uint8_t length = image[a + kEntryHeader + 1u];
    entry.Length = length <= most ? length : 0;
    entry.ToneLength = ToneLengthFromCode(image[a + kEntryHeader + 2u]);
    std::string s = HexTextOf(image, static_cast<std::uint16_t>(a + kEntryDigits), (entry.Length + 1u) / 2);
    s.resize(entry.Length);
    SetFixedText(entry.Code, s);
    if (withName)
        StoreName(entry.Name, ImageTextStoppingAtEmpty(image, static_cast<std::uint16_t>(a + kEntryName), kNameWidth));
}

}  // namespace k26
