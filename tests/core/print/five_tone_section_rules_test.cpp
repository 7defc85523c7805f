// The window-less rules of the 5-tone section.
#include <cstring>

#include "core/print/five_tone_section_rules.h"
#include "core/state/program_state.h"
#include "support/core_test_fixture.h"

namespace k26::test {
namespace {

// Builds a fixed text padded with blanks from the first `bytes` bytes of `text`, copying at most
// N. Passing the byte count lets an embedded NUL through. For example, Field<12>("12\0", 3) holds
// '1', '2', NUL and then nine blanks.
template <std::size_t N>
FixedText<N> Field(const char* text, std::size_t bytes) {
    FixedText<N> f{};
    f.fill(' ');
    std::memcpy(f.data(), text, std::min(bytes, N));
    return f;
}

// An entry counts as used when its Length is 1 to 40, whatever its EmptyFlag holds. Used entries
// come back by rising entry number, even though entry 100 was set before entry 99. Lengths 0, 41
// and 255 fall out. A default FiveToneSettings has every length at zero, so it has no used entry.
TEST(FiveToneSectionRules, UsedEntriesHaveALengthOfOneToForty) {
    FiveToneSettings s{};
    s.Entries[1].Length = 1;
    s.Entries[2].Length = 0;
    s.Entries[2].EmptyFlag = 0;  // the flag plays no part
    s.Entries[3].Length = 40;
    s.Entries[4].Length = 41;
    s.Entries[50].Length = 7;
    s.Entries[50].EmptyFlag = 1;
    s.Entries[100].Length = 255;
    s.Entries[99].Length = 12;
    EXPECT_EQ(UsedFiveToneEntries(s), (std::vector<int>{1, 3, 50, 99}));
    EXPECT_TRUE(UsedFiveToneEntries(FiveToneSettings{}).empty());
}

// Only tone lengths from 30 to 100 print as their own number. Anything outside that range prints
// as "70", including 0 and 255.
TEST(FiveToneSectionRules, ToneLengthOutsideItsRangePrintsSeventy) {
    const std::pair<int, const char*> cases[] = {{30, "30"}, {100, "100"}, {70, "70"}, {55, "55"},
                                                 {29, "70"}, {101, "70"}, {0, "70"},  {255, "70"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(FiveToneToneLengthText(value), text) << value;
}

// The digits are the first Length bytes of the 12-byte code. They also stop at a NUL, so "12\0"
// with Length 5 gives "12". A Length above 12 (here 200) gives the whole field.
TEST(FiveToneSectionRules, InfoCodeDigitsAreCutToTheirLength) {
    struct Case {
        const char* stored;
        std::size_t bytes;
        int length;
        const char* text;
    };
    const Case cases[] = {{"12345E7", 7, 5, "12345"},           {"12345E7", 7, 0, ""},
                          {"123456789ABC", 12, 12, "123456789ABC"}, {"123456789ABC", 12, 200, "123456789ABC"},
                          {"12\0", 3, 5, "12"},                   {"1", 1, 1, "1"}};
    for (const Case& c : cases) {
        FiveToneCode code{};
        code.Code = Field<12>(c.stored, c.bytes);
        code.Length = static_cast<std::uint8_t>(c.length);
        EXPECT_EQ(InfoCodeDigitsText(code), c.text) << c.stored << "/" << c.length;
    }
}

// Unlike info codes, entry codes ignore Length. The text is cut at a NUL and then loses blanks at
// both ends. So "E1234" with Length 2 keeps all five characters.
TEST(FiveToneSectionRules, EntryCodesKeepTheirStoredFormWithoutBlanks) {
    struct Case {
        const char* stored;
        std::size_t bytes;
        int length;
        const char* text;
    };
    const Case cases[] = {{"E1234", 5, 2, "E1234"},      // not cut to Length
                          {"  12E4  ", 8, 4, "12E4"},     // blanks on both ends
                          {"123\0XYZ", 7, 3, "123"},      // cut at the NUL
                          {"", 0, 1, ""}};
    for (const Case& c : cases) {
        FiveToneEntry e{};
        e.Code = Field<40>(c.stored, c.bytes);
        e.Length = static_cast<std::uint8_t>(c.length);
        EXPECT_EQ(EntryCodeText(e), c.text) << c.stored;
    }
}

class FiveToneTextsTest : public CoreTest {};

// Function values 0 to 6 and response values 0 to 2 map to fixed English texts. Any other value,
// such as 7 or 255, prints as its number.
TEST_F(FiveToneTextsTest, DecodeTextsAreTheFixedTextsInTheLanguage) {
    const char* functions[] = {"Individual Call", "Group Call",    "All Call", "Remote Kill",
                               "Remote Stun",     "Remote Revive", "Reset"};
    for (int v = 0; v < 7; ++v) EXPECT_EQ(DecodeFunctionText(v), functions[v]) << v;
    EXPECT_EQ(DecodeFunctionText(7), "7");
    EXPECT_EQ(DecodeFunctionText(255), "255");
    const char* responses[] = {"None", "Alert", "Transpond"};
    for (int v = 0; v < 3; ++v) EXPECT_EQ(DecodeResponseText(v), responses[v]) << v;
    EXPECT_EQ(DecodeResponseText(3), "3");
    // After the language switches to 2, response 2 reads differently from the English "Transpond"
    // but still has text.
    UseLanguage(2);
    EXPECT_NE(DecodeResponseText(2), "Transpond");
    EXPECT_FALSE(DecodeResponseText(2).empty());
}

}  // namespace
}  // namespace k26::test
