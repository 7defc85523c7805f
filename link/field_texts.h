#pragma once
// Rows for texts and digits: fixed texts with their pad and stop bytes,
// hexadecimal and decimal digit codes, frequencies and band limits.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/texts/fixed_text.h"
#include "core/texts/fixed_text_fill.h"
#include "link/area_text.h"
#include "link/field_table.h"

namespace k26 {

// ---- texts ---------------------------------------------------------------

// How a reader ends a text.
enum class TextEnd {
    StopsAtEmpty,  // a 0x00 or 0xFF byte ends it with one NUL; blanks follow
    Trimmed,       // all its bytes, trimmed (TrimAtNull), then a NUL and blanks when shorter
};

// A text of at most Width bytes: its bytes as they stand (in whatever code
// page), then Pad up to the width; an empty text gives Width zero bytes. A
// longer text fails.
template <typename Member>
struct TextRow {
    std::uint32_t Offset;
    std::size_t Width;
    Member Field;
    std::uint8_t Pad;
    TextEnd Ends;

    void Put(AreaWriter& out, Block at, auto& r) const {
        out.PutText(at.Address + Offset, Width, TrimAtNull(Reach(r, Field)), Pad);
    }
    void Get(RadioImage& image, Block at, auto& r) const {
        const std::uint32_t a = at.Address + Offset;
        auto& field = Reach(r, Field);
        if (Ends == TextEnd::StopsAtEmpty)
            AssignFixedText(field, ImageTextStoppingAtEmpty(image, static_cast<std::uint16_t>(a), Width));
        else SetFixedText(field, TrimAtNull(ImageBytesAsText(image, static_cast<std::uint16_t>(a), Width)));
    }
};
template <typename Member>
constexpr TextRow<Member> Text(std::uint32_t offset, std::size_t width, Member m, std::uint8_t pad,
                               TextEnd ends = TextEnd::StopsAtEmpty) {
    return {offset, width, m, pad, ends};
}

// ---- digit codes ---------------------------------------------------------

// A code's digit count: a member of the record (read or written by an
// earlier row), or a fixed number.
template <typename Record, typename CountOf>
long long DigitCount(const Record& r, const CountOf& count) {
    if constexpr (std::is_integral_v<CountOf>) return count;
    else return Reach(r, count);
}

// Two hexadecimal digits a byte, the first in the high nibble. A count above
// `most` counts as 0.
void PutHexPairs(AreaWriter& out, std::uint32_t address, std::string digits, long long count, long long most,
                 char pad, bool cutToCount);
std::string ReadHexPairs(const RadioImage& image, std::uint32_t address, long long count, long long most);

// A code of hexadecimal digits, two a byte, as many as the count member
// says. Writing, the stored code is padded with Pad up to the count (and to
// an even length), and with CutToCount first cut to it; a count above Most
// sends no digit. Reading, the digits of the count, upper case.
template <typename Member, typename CountOf>
struct HexPairsRow {
    std::uint32_t Offset;
    Member Field;
    CountOf Count;
    long long Most;
    char Pad;
    bool CutToCount;

    void Put(AreaWriter& out, Block at, auto& r) const {
        PutHexPairs(out, at.Address + Offset, TrimAtNull(Reach(r, Field)), DigitCount(r, Count), Most, Pad, CutToCount);
    }
    void Get(RadioImage& image, Block at, auto& r) const {
        SetFixedText(Reach(r, Field), ReadHexPairs(image, at.Address + Offset, DigitCount(r, Count), Most));
    }
};
template <typename Member, typename CountOf>
constexpr HexPairsRow<Member, CountOf> HexPairs(std::uint32_t offset, Member m, CountOf count, long long most,
                                                char pad, bool cutToCount) {
    return {offset, m, count, most, pad, cutToCount};
}

// What a reader makes of a byte above 15 where one hexadecimal digit belongs.
enum class BadDigit {
    AsItsHexText,  // its hexadecimal text, two digits (the code is then cut to its count)
    ZeroInImage,   // the digit 0, and the image byte is set to 0
};

void PutHexDigitBytes(AreaWriter& out, std::uint32_t address, std::string_view stored, long long count, char pad);
std::string ReadHexDigitBytes(RadioImage& image, std::uint32_t address, long long count, BadDigit bad);

// A code of hexadecimal digits, one a byte (0 to 15), as many as the count
// (a member or a fixed number). Writing, the stored code is padded with Pad
// to the count and cut to it.
template <typename Member, typename CountOf>
struct HexDigitBytesRow {
    std::uint32_t Offset;
    Member Field;
    CountOf Count;
    char Pad;
    BadDigit Bad;

    void Put(AreaWriter& out, Block at, auto& r) const {
        PutHexDigitBytes(out, at.Address + Offset, TrimAtNull(Reach(r, Field)), DigitCount(r, Count), Pad);
    }
    void Get(RadioImage& image, Block at, auto& r) const {
        SetFixedText(Reach(r, Field), ReadHexDigitBytes(image, at.Address + Offset, DigitCount(r, Count), Bad));
    }
};
template <typename Member, typename CountOf>
constexpr HexDigitBytesRow<Member, CountOf> HexDigitBytes(std::uint32_t offset, Member m, CountOf count, char pad,
                                                          BadDigit bad) {
    return {offset, m, count, pad, bad};
}

// A window of Window bytes, one decimal digit a byte, of which the count
// member's first are used. Writing, each counted character of the field as
// it stands (a blank or NUL among them is no digit and fails), 0 after them.
// Reading, the decimal text of each counted byte (a byte of 12 gives "12"),
// at most Window of them.
std::string ReadDecimalTexts(const RadioImage& image, std::uint32_t address, long long count, std::size_t window);

template <typename Member, typename CountOf>
struct DecimalDigitBytesRow {
    std::uint32_t Offset;
    std::size_t Window;
    Member Field;
    CountOf Count;

    void Put(AreaWriter& out, Block at, auto& r) const {
        const auto& field = Reach(r, Field);
        const long long n = DigitCount(r, Count);
        for (std::size_t i = 0; i < Window; ++i)
            out.Put(at.Address + Offset + i, static_cast<long long>(i) < n ? DecimalDigitByte(field.at(i)) : 0);
    }
    void Get(RadioImage& image, Block at, auto& r) const {
        SetFixedText(Reach(r, Field), ReadDecimalTexts(image, at.Address + Offset, DigitCount(r, Count), Window));
    }
};
template <typename Member, typename CountOf>
constexpr DecimalDigitBytesRow<Member, CountOf> DecimalDigitBytes(std::uint32_t offset, std::size_t window, Member m,
                                                                  CountOf count) {
    return {offset, window, m, count};
}

// A number of Digits decimal digits, one a byte. The write stores the field
// back as the radio will hold it: padded with "0" to Digits, or Digits
// zeros when it is not a number. A byte above 9 reads as Digits zeros.
std::string PaddedNumberText(std::string_view stored, std::size_t digits);
std::string ReadPaddedNumber(const RadioImage& image, std::uint32_t address, std::size_t digits);

template <typename Member>
struct PaddedNumberRow {
    std::uint32_t Offset;
    std::size_t Digits;
    Member Field;

    void Put(AreaWriter& out, Block at, auto& r) const {
        auto& field = Reach(r, Field);
        const std::string number = PaddedNumberText(TrimAtNull(field), Digits);
        AssignFixedText(field, number);
        for (std::size_t i = 0; i < Digits; ++i) out.Put(at.Address + Offset + i, DecimalDigitByte(number[i]));
    }
    void Get(RadioImage& image, Block at, auto& r) const {
        AssignFixedText(Reach(r, Field), ReadPaddedNumber(image, at.Address + Offset, Digits));
    }
};
template <typename Member>
constexpr PaddedNumberRow<Member> PaddedNumber(std::uint32_t offset, std::size_t digits, Member m) {
    return {offset, digits, m};
}

// ---- frequencies -----------------------------------------------------------

// Which text of a frequency field is sent.
enum class FrequencyText {
    Trimmed,   // TrimAtNull of the field; an empty field is sent as no frequency (FF FF FF FF)
    AsStored,  // the whole field, untrimmed
};

void PutFrequency(AreaWriter& out, std::uint32_t address, std::string digits);
std::string ReadFrequency(const RadioImage& image, std::uint32_t address);
std::string FrequencyToSend(std::string trimmed);

// A 9-digit frequency text in 4 bytes: its first 8 digits ("0"-padded), two
// a byte. Read back with the ninth digit rebuilt from the eighth; bytes that
// are not a decimal number read as 000000000.
template <typename Member>
struct FrequencyRow {
    std::uint32_t Offset;
    Member Field;
    FrequencyText Sends;

    void Put(AreaWriter& out, Block at, auto& r) const {
        const auto& field = Reach(r, Field);
        PutFrequency(out, at.Address + Offset,
                     Sends == FrequencyText::Trimmed ? FrequencyToSend(TrimAtNull(field))
                                                     : std::string(field.data(), field.size()));
    }
    void Get(RadioImage& image, Block at, auto& r) const {
        SetFixedText(Reach(r, Field), ReadFrequency(image, at.Address + Offset));
    }
};
template <typename Member>
constexpr FrequencyRow<Member> Frequency(std::uint32_t offset, Member m, FrequencyText sends) {
    return {offset, m, sends};
}

double ReadBandLimit(const RadioImage& image, std::uint32_t address, int index);

// A band limit in MHz as eight BCD digits (BandLimitBytes); bytes that are
// not a decimal number read as the default limit of its index
// (DefaultBandLimit: 0 and 2 low, 1 and 3 high).
template <typename Member>
struct BandLimitRow {
    std::uint32_t Offset;
    Member Field;
    int Index;

    void Put(AreaWriter& out, Block at, auto& r) const {
        out.PutBytes(at.Address + Offset, BandLimitBytes(Reach(r, Field)));
    }
    void Get(RadioImage& image, Block at, auto& r) const {
        Reach(r, Field) = ReadBandLimit(image, at.Address + Offset, Index);
    }
};
template <typename Member>
constexpr BandLimitRow<Member> BandLimit(std::uint32_t offset, Member m, int index) {
    return {offset, m, index};
}

}  // namespace k26
