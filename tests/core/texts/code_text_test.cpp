/*
 * Tests the conversion between stored tone codes and the text shown for them. DTMF codes store *
 * and # as E and F. Five-tone codes are repeat-coded: a tone equal to the one before it becomes E.
 * Cases cover recognising special ANI codes, the two repeat coders, and how EncodeFiveToneCode
 * chooses between them. A seeded random run checks that coding keeps the length and that coding a
 * result again changes nothing.
 */
#include "core/texts/code_text.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace k26 {
namespace {

using namespace std::string_literals;

// Each case runs both ways, as a round trip. Only upper-case E and F map; digits, A to D and the
// empty string pass through unchanged.
TEST(DtmfCodeText, StarAndHashTravelAsEAndF) {
    const struct {
        const char* stored;
        const char* shown;
    } cases[] = {{"12E4F", "12*4#"}, {"EEFF", "**##"}, {"0123456789ABCD", "0123456789ABCD"}, {"", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(DtmfCodeToText(c.stored), c.shown);
        EXPECT_EQ(DtmfTextToCode(c.shown), c.stored);
    }
    // Lower-case letters are no keys and stay as they are both ways.
    EXPECT_EQ(DtmfCodeToText("1e2f"), "1e2f");
    EXPECT_EQ(DtmfTextToCode("1e2f"), "1e2f");
}

// A code is special when five characters are followed by an optional A to F (either case) and then
// either "SelfID" or the own ID. The own ID may appear plain or repeat-coded, as "67789" appears
// as "67E89". An empty or shorter own ID never matches, and 9- or 13-character codes never
// qualify.
TEST(IsSpecialFiveToneCode, RecognisesSelfIdAndOwnIdCodes) {
    const struct {
        const char* code;
        const char* ownId;
        bool special;
    } cases[] = {
        {"12345SelfID", "", true},
        {"12345SelfID", "99999", true},
        {"12345ASelfID", "", true},
        {"12345fSelfID", "", true},  // either case
        {"123456SelfID", "", false},
        {"123SelfID", "", false},        // 9 characters
        {"1234SelfIDx", "", false},
        {"1234567SelfID", "", false},    // 13 characters
        {"1234567890", "67890", true},
        {"12345A67890", "67890", true},
        {"12345a67890", "67890", true},
        {"12345G67890", "67890", false},
        {"12345967890", "67890", false},
        {"1234567890", "", false},
        {"1234567890", "6789", false},
        {"1234567890", "11111", false},
        {"123456789", "56789", false},
        {"12345067E89", "67789", false},  // 11 characters, position 6 not A to F
        {"12345A67E89", "67789", true},   // own ID repeat-coded
        {"1234667789", "67789", true},    // plain own ID
        {"12346E7789", "67789", false},
        {"123456E789", "66789", true},    // coded after the digit in front: 6 repeats
        {"1234567890123", "90123", false},  // candidate, but 13 characters
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " / " + c.ownId);
        EXPECT_EQ(IsSpecialFiveToneCode(c.code, c.ownId), c.special);
    }
}

// Each character equal to the previous output character becomes E, so "11111" gives "1E1E1": the
// third 1 follows an E and stays. Only at exactly 11 characters are positions 6 and 7 copied
// unchanged: "12344AA7789" keeps "AA", while the 12-character "1122334455AA" codes its last A.
TEST(RepeatEncode, CodesRepeatsAndKeepsPositionsSixAndSevenOfAniCodes) {
    const struct {
        const char* code;
        const char* coded;
    } cases[] = {
        {"", ""},
        {"1", "1"},
        {"11111", "1E1E1"},
        {"12345A67789", "12345A67E89"},
        {"12344AA7789", "1234EAA7E89"},    // 11 characters: 6th and 7th copied
        {"123445A7789", "1234E5A7E89"},
        {"1234455", "1234E5E"},
        {"1122334455AA", "1E2E3E4E5EAE"},  // 12 characters: no exception
        {"11 ", "1E "},                    // no trimming
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(RepeatEncode(c.code), c.coded);
    }
}

// The previous tone acts as the character before the first, so "52345" after "5" starts with E;
// "X" or an empty string means no previous tone. Input is read through TrimAtNull first. When the
// sequence starts "E1", only its first eight characters are coded and the rest are copied. The
// previous tone counts among those eight, so "1111111111" after "E" codes seven of its own.
TEST(RepeatEncodeAfter, CodesRepeatsAgainstThePreviousTone) {
    const struct {
        std::string code;
        const char* previous;
        const char* coded;
    } cases[] = {
        {"", "5", ""},
        {"", "X", ""},
        {"52345", "5", "E2345"},
        {"52345", "X", "52345"},
        {"52345", "4", "52345"},
        {"12234", "X", "12E34"},
        {"11111", "X", "1E1E1"},
        {"E611111", "X", "E61E1E1"},
        {"E110001E", "X", "E1E0E01E"},
        {"E11111111111", "X", "E1E1E1E11111"},  // "E1": characters after the 8th copied
        {"1111111111", "E", "1E1E1E1111"},      // the rule counts the previous tone in
        {"11\0xx   "s, "X", "1E"},               // read through TrimAtNull
        {"   ", "X", ""},
        {"12345", "", "12345"},                 // an empty previous tone is none
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.code) + " after " + c.previous);
        EXPECT_EQ(RepeatEncodeAfter(c.code, c.previous), c.coded);
    }
}

// Codes IsSpecialFiveToneCode accepts go through RepeatEncode; all others go through
// RepeatEncodeAfter with no previous tone. With own ID "99999", "12344AA7789" is not special, so
// its seventh character is coded to E.
TEST(EncodeFiveToneCode, AniCodesKeepTheirSeparatorOthersAreCodedPlainly) {
    const struct {
        const char* code;
        const char* ownId;
        const char* coded;
    } cases[] = {
        {"", "67789", ""},
        {"12345A67789", "67789", "12345A67E89"},  // special: RepeatEncode
        {"12344AA7789", "A7789", "1234EAA7E89"},
        {"12344AA7789", "99999", "1234EAE7E89"},  // not special: position 7 coded too
        {"1122334455", "99999", "1E2E3E4E5E"},
        {"E11111111111", "99999", "E1E1E1E11111"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " / " + c.ownId);
        EXPECT_EQ(EncodeFiveToneCode(c.code, c.ownId), c.coded);
    }
}

// Stored codes are coded again whenever a dialog stores them: that must
// never change them.
TEST(EncodeFiveToneCode, CodingACodedCodeChangesNothing) {
    // A fixed seed makes every run draw the same codes, so a failure repeats.
    std::mt19937 rng(26);
    static constexpr char kTones[] = "0123456789ABCDEF";
    auto digits = [&](int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += kTones[rng() % 16];
        return s;
    };
    for (int round = 0; round < 20000; ++round) {
        const std::string ownId = digits(5);
        std::string code;
        // Four shapes: any code of 1 to 40 tones, own-ID ANI codes with or without a sixth
        // character, SelfID codes, and codes containing "E1" to reach the eight-character rule.
        switch (rng() % 4) {
            case 0: code = digits(1 + static_cast<int>(rng() % 40)); break;
            case 1: code = digits(5) + digits(static_cast<int>(rng() % 2)) + ownId; break;  // own-ID ANI codes
            case 2: code = digits(5) + digits(static_cast<int>(rng() % 2)) + "SelfID"; break;
            default: code = digits(static_cast<int>(rng() % 4)) + "E1" + digits(static_cast<int>(rng() % 30)); break;
        }
        SCOPED_TRACE(code + " / " + ownId);
        const std::string once = EncodeFiveToneCode(code, ownId);
        // Coding replaces characters one for one, so the length never changes.
        ASSERT_EQ(once.size(), code.size());
        ASSERT_EQ(EncodeFiveToneCode(once, ownId), once);
        const std::string plain = RepeatEncodeAfter(code, kNoPreviousTone);
        ASSERT_EQ(RepeatEncodeAfter(plain, kNoPreviousTone), plain);
        const std::string ani = RepeatEncode(code);
        ASSERT_EQ(RepeatEncode(ani), ani);
    }
}

}  // namespace
}  // namespace k26
