/*
 * Checks the list of five-tone standard names, the 21-line description that
 * FiveToneStandardDescription builds for a name, UserToneText's tenths-to-text form, and each
 * standard's default tone length. Lines splits a description at CRLF so that each case can pick
 * one line. A name that matches no standard exactly, including a lower-case or space-padded one,
 * is described from the user table passed in, which is read afresh on each call.
 */
#include "core/fivetone/five_tone_standards.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace k26 {
namespace {

// Collects each CRLF-terminated line; text after the last CRLF is not returned, so the check below
// fails any description that lacks its final line break.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t i; (i = text.find("\r\n", start)) != std::string::npos; start = i + 2)
        out.push_back(text.substr(start, i - start));
    EXPECT_EQ(start, text.size()) << "the description ends with a line break";
    return out;
}

const FiveToneStandardLabels kLabels{"Tone", "Length", "Group", "Repeat"};
// Tones in tenths of a hertz, one per digit 0 to F in description order: 24000 shows as 2400.0 on
// the 0 line, 8100 as 810.0 on the B line, and the final 0 as .0 on the F line.
const UserToneTable kUser = {24000, 10600, 11600, 12700, 14000, 15300, 16700, 18300,
                             20000, 22000, 28000, 8100,  9700,  8850,  26000, 0};

TEST(FiveToneStandards, ListsTheFourteenNamesInNumberOrder) {
    const std::vector<std::string> expected = {"ZVEI1", "ZVEI2", "ZVEI3", "PZVEI", "DZVEI", "PDZVEI", "CCIR1",
                                               "CCIR2", "PCCIR", "EEA", "EURO SIGNAL", "NATEL", "MODAT", "CCITT"};
    EXPECT_EQ(FiveToneStandardNames(), expected);
    // kFiveToneStandardCount must match the fourteen listed names.
    EXPECT_EQ(static_cast<int>(expected.size()), kFiveToneStandardCount);
}

TEST(FiveToneStandards, DescriptionLinesByStandard) {
    const struct {
        const char* name;
        int line;  // 1-based
        const char* text;
    } cases[] = {
        {"ZVEI1", 1, "ZVEI1"},
        {"ZVEI1", 2, "Tone(Hz)"},
        {"ZVEI1", 3, "0 2400"},
        {"ZVEI1", 4, "1 1060"},
        {"ZVEI1", 18, "F 680"},
        {"ZVEI1", 19, "Length(ms) 70"},
        {"ZVEI1", 20, "Group A"},
        {"ZVEI1", 21, "Repeat E"},
        {"ZVEI3", 14, "B "},  // no tone for B
        {"ZVEI3", 18, "F "},
        {"DZVEI", 13, "A 825/885"},
        {"PDZVEI", 16, "D 856"},
        {"CCIR1", 19, "Length(ms) 100"},
        {"PCCIR", 19, "Length(ms) 100"},
        {"EEA", 19, "Length(ms) 40"},
        {"EURO SIGNAL", 3, "0 979.8"},
        {"EURO SIGNAL", 19, "Length(ms) 100"},
        {"MODAT", 17, "E 487.5"},
        {"MODAT", 19, "Length(ms) 40"},
        {"CCITT", 3, "0 400.0"},
        {"CCITT", 18, "F 0.0"},
        {"EIA", 18, "F 1091.0"},
        {"EIA", 19, "Length(ms) 33"},
        // Every other name describes the user-defined table.
        {"", 1, ""},
        {"", 3, "0 2400.0"},
        {"", 14, "B 810.0"},
        {"", 16, "D 885.0"},
        {"", 18, "F .0"},
        {"", 19, "Length(ms) 70"},
        {"zvei1", 3, "0 2400.0"},
        {"ZVEI1 ", 1, "ZVEI1 "},
        {"ZVEI1 ", 3, "0 2400.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " line " + std::to_string(c.line));
        const std::vector<std::string> lines = Lines(FiveToneStandardDescription(c.name, kUser, kLabels));
        // Every description, the user table's included, has exactly 21 lines.
        ASSERT_EQ(lines.size(), 21u);
        EXPECT_EQ(lines[static_cast<std::size_t>(c.line - 1)], c.text);
    }
}

TEST(FiveToneStandards, MissingLabelsLeaveTheirFixedParts) {
    // With empty labels each line keeps only the text around its label: (Hz), (ms) 70, and the
    // group and repeat letters after a space.
    const std::vector<std::string> lines = Lines(FiveToneStandardDescription("CCIR2", kUser, {}));
    ASSERT_EQ(lines.size(), 21u);
    EXPECT_EQ(lines[1], "(Hz)");
    EXPECT_EQ(lines[18], "(ms) 70");
    EXPECT_EQ(lines[19], " A");
    EXPECT_EQ(lines[20], " E");
}

TEST(FiveToneStandards, UserTableIsReadAtEachCall) {
    UserToneTable user = kUser;
    user[3] = -100;
    user[4] = 5;
    // The table is not cached: the changed entries show at once, -100 tenths as -10.0 and 5 as .5.
    const std::vector<std::string> lines = Lines(FiveToneStandardDescription("mine", user, kLabels));
    EXPECT_EQ(lines[5], "3 -10.0");
    EXPECT_EQ(lines[6], "4 .5");
}

TEST(FiveToneStandards, UserToneText) {
    // Tenths print with one decimal and no zero before the point, so 0 is .0 and -5 is -.5; the
    // int16 extremes 32767 and -32768 print in full.
    const struct {
        int tenths;
        const char* text;
    } cases[] = {{24000, "2400.0"}, {9300, "930.0"}, {0, ".0"}, {8850, "885.0"}, {-100, "-10.0"},
                 {-5, "-.5"},       {7, ".7"},       {32767, "3276.7"}, {-32768, "-3276.8"}, {2885, "288.5"}};
    for (const auto& c : cases) EXPECT_EQ(UserToneText(c.tenths), c.text) << c.tenths;
}

TEST(FiveToneStandards, DefaultToneLengths) {
    // CCIR1, PCCIR and EURO SIGNAL take 100 ms and EEA and MODAT take 40 ms; the other names
    // tried, empty and lower-case ones included, take 70 ms.
    const struct {
        const char* name;
        int ms;
    } cases[] = {{"CCIR1", 100}, {"PCCIR", 100}, {"EURO SIGNAL", 100}, {"EEA", 40}, {"MODAT", 40},
                 {"ZVEI1", 70},  {"CCIR2", 70},  {"CCITT", 70},        {"", 70},    {"ccir1", 70}};
    for (const auto& c : cases) EXPECT_EQ(FiveToneDefaultToneLength(c.name), c.ms) << c.name;
}

}  // namespace
}  // namespace k26
