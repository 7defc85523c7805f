/*
 * Tests the DTMF code helpers that sit between the dialog's text boxes and the stored code
 * records. These helpers map box numbers to long or short code fields and give each box its
 * length. They also filter typed text down to DTMF keys and show a stored code, where E stands for
 * * and F for #. The rest decide whether a stored code is sound, store a box on OK, pad and store
 * the own ID, and rewrite separator or own ID inside ANI-shaped codes. Most cases run a Shown
 * result back through the matching Store call, so an OK without an edit can be checked byte for
 * byte.
 */
#include "core/dtmf_twotone/dtmf_codes.h"

#include <gtest/gtest.h>

#include <string>

#include "core/texts/fixed_text_fill.h"

namespace k26 {
namespace {

using namespace std::string_literals;

// Builds a space-padded fixed field holding only the given prefix, so a case writes just the
// meaningful bytes; Field<3>("5") gives "5" followed by two blanks.
template <std::size_t N>
FixedText<N> Field(std::string_view bytes) {
    FixedText<N> f;
    // Blanks come first so every byte past the copied prefix is a space, as in the records the
    // cases describe.
    f.fill(' ');
    // The min cuts text longer than the field, so Field<14>("0123456789ABCDEF") keeps
    // "0123456789ABCD" and drops the E and F.
    std::copy_n(bytes.begin(), std::min(N, bytes.size()), f.begin());
    return f;
}

TEST(DtmfCodes, BoxesAndTheirLengths) {
    // The call-code boxes from 0 through kDtmfLastCallCodeBox all take 24 keys, while the kill and
    // stun boxes take 14.
    for (int box = 0; box <= kDtmfLastCallCodeBox; ++box) EXPECT_EQ(DtmfBoxMaxLength(box), 24) << box;
    EXPECT_EQ(DtmfBoxMaxLength(kDtmfKillBox), 14);
    EXPECT_EQ(DtmfBoxMaxLength(kDtmfStunBox), 14);
    DtmfSettings s{};
    // Boxes 0 to 15 reach Codes and 16 and 17 reach the two PTT-ID codes. Box 18 gets null here
    // because it belongs to the short-code accessor.
    EXPECT_EQ(DtmfCodeOfBox(s, 0), &s.Codes[0]);
    EXPECT_EQ(DtmfCodeOfBox(s, 15), &s.Codes[15]);
    EXPECT_EQ(DtmfCodeOfBox(s, 16), &s.PttIdBot);
    EXPECT_EQ(DtmfCodeOfBox(s, 17), &s.PttIdEot);
    EXPECT_EQ(DtmfCodeOfBox(s, 18), nullptr);
    // Only boxes 18 and 19 reach a short code, and each accessor returns null for a box that
    // belongs to the other one or lies outside both ranges.
    EXPECT_EQ(DtmfShortCodeOfBox(s, 18), &s.KillCode);
    EXPECT_EQ(DtmfShortCodeOfBox(s, 19), &s.StunCode);
    EXPECT_EQ(DtmfShortCodeOfBox(s, 17), nullptr);
    EXPECT_EQ(DtmfCodeOfBox(s, -1), nullptr);
    EXPECT_EQ(DtmfShortCodeOfBox(s, 20), nullptr);
}

TEST(DtmfCodes, BoxTextKeepsOnlyDtmfCharacters) {
    struct Case {
        std::string in;
        std::size_t max;
        std::string out;
    };
    // Lower-case a to d are upper-cased. NULs, spaces, punctuation, high bytes and the letters E
    // and F are dropped, and the result is cut to max.
    const Case cases[] = {
        {"0123456789ABCD*#", 24, "0123456789ABCD*#"},
        {"abcd", 24, "ABCD"},
        {"12\0" "34"s, 24, "1234"},  // a NUL never stays
        {"1e2f3E4F5", 24, "12345"},  // stored letters are no keys
        {"1 2-3x\xB0" "4", 24, "1234"},
        {"123456789012345", 14, "12345678901234"},
        {"", 24, ""},
    };
    // Streaming the input text into the failure message names the failing case.
    for (const Case& c : cases) EXPECT_EQ(DtmfBoxText(c.in, c.max), c.out) << c.in;
}

TEST(DtmfCodes, StoredCodeAsShown) {
    struct Case {
        std::string field;
        int length;
        std::string shown;
    };
    // Only the first Length bytes are shown, with E and F turned into * and #. Length is bounded
    // by 0 and the field size, and the text stops at a NUL.
    const Case cases[] = {
        {"12E4F", 5, "12*4#"},
        {"12E4F", 3, "12*"},  // only the first Length digits
        {"12E4F", 0, ""},
        {"12E4F", -3, ""},
        {"12\0" "4F"s, 5, "12"},  // cut at the first NUL
        {"0123456789ABCDEF01234567", 24, "0123456789ABCD*#01234567"},
        {"0123456789ABCDEF01234567", 30, "0123456789ABCD*#01234567"},  // never past the field
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DtmfCodeShown(Field<24>(c.field), c.length), c.shown) << c.field << " " << c.length;
    }
    // Field<14> has already dropped the E and F, so the short field shows all 14 of its digits and
    // nothing is turned into * or #.
    EXPECT_EQ(DtmfCodeShown(Field<14>("0123456789ABCDEF"), 14), "0123456789ABCD");
}

TEST(DtmfCodes, SoundCodes) {
    // A code is sound when Length lies in 0 to 24 and each of its first Length bytes is a stored
    // digit: 0-9 or upper-case A-F. A shown '*', a lower-case letter or a NUL inside the length
    // makes it unsound.
    EXPECT_TRUE(IsSoundDtmfCode(std::string(24, ' '), 0));
    EXPECT_TRUE(IsSoundDtmfCode("12E4F" + std::string(19, ' '), 5));
    EXPECT_TRUE(IsSoundDtmfCode("0123456789ABCDEF01234567", 24));
    EXPECT_FALSE(IsSoundDtmfCode("0123456789ABCDEF01234567", 25));
    EXPECT_FALSE(IsSoundDtmfCode(std::string(24, ' '), -1));
    EXPECT_FALSE(IsSoundDtmfCode("12\0" "4" + std::string(20, ' '), 4));
    EXPECT_FALSE(IsSoundDtmfCode("12e4" + std::string(20, ' '), 4));
    EXPECT_FALSE(IsSoundDtmfCode("12*4" + std::string(20, ' '), 4));
}

// Holds the record and box before OK, and the record expected after StoreDtmfCodeBox.
struct StoreCase {
    const char* what;
    std::string field;  // the record before OK
    int length;
    std::string box;    // the box at OK
    std::string fieldAfter;
    int lengthAfter;
};

// If the box still equals what was shown and the stored code is sound, the record is left as it
// was, trailing bytes included. Otherwise the box is filtered, written with E and F, followed by a
// NUL unless it fills the field, and Length is set to its key count. A negative length survives
// only while the box stays empty as shown.
TEST(DtmfCodes, WhatOkStoresFromACodeBox) {
    const std::string blanks(24, ' ');
    const StoreCase cases[] = {
        {"blank default kept", blanks, 0, "", blanks, 0},
        {"sound code kept byte for byte", "12E4F" + std::string(19, 'x'), 5, "12*4#", "12E4F" + std::string(19, 'x'), 5},
        {"typed code", blanks, 0, "12*4#", "12E4F\0"s + std::string(18, ' '), 5},
        {"emptied", "12E4F\0"s + std::string(18, ' '), 5, "", "\0"s + std::string(23, ' '), 0},
        {"full code fills the field", blanks, 0, "0123456789ABCD*#01234567", "0123456789ABCDEF01234567", 24},
        {"negative length kept", "1234" + std::string(20, ' '), -2, "", "1234" + std::string(20, ' '), -2},
        {"negative length replaced when edited", blanks, -2, "9", "9\0"s + std::string(22, ' '), 1},
        {"too long a length put right", "0123456789ABCDEF01234567", 30, "0123456789ABCD*#01234567",
         "0123456789ABCDEF01234567", 24},
        {"a NUL inside the length put right", "12\0" "4"s + std::string(20, ' '), 4, "12",
         "12\0"s + std::string(21, ' '), 2},
        {"lower-case stored digits put right", "1e" + std::string(22, ' '), 2, "1e", "1\0"s + std::string(22, ' '), 1},
        {"characters no key makes are dropped", blanks, 0, "1\0" "2x3"s, "123\0"s + std::string(20, ' '), 3},
    };
    for (const StoreCase& c : cases) {
        SCOPED_TRACE(c.what);
        DtmfCode code;
        code.Code = Field<24>(c.field);
        code.Length = static_cast<std::int16_t>(c.length);
        // The shown text is derived the way a load derives it, so a box equal to it counts as
        // unedited.
        const std::string shown = DtmfCodeShown(code.Code, code.Length);
        StoreDtmfCodeBox(c.box, shown, code);
        // All 24 bytes are compared, so the bytes after the NUL must stay blanks.
        EXPECT_EQ(std::string(code.Code.data(), 24), c.fieldAfter);
        EXPECT_EQ(code.Length, c.lengthAfter);
    }
}

// A 16-key box is cut to the 14-byte field. The field is full, so no NUL is written and Length
// becomes 14.
TEST(DtmfCodes, ShortCodesAreCutToTheirField) {
    DtmfShortCode code;
    FillBlanks(code.Code);
    StoreDtmfCodeBox("0123456789ABCD*#", "", code);
    EXPECT_EQ(std::string(code.Code.data(), 14), "0123456789ABCD");
    EXPECT_EQ(code.Length, 14);
}

// Compares kill and stun as they would be stored. A trailing space is ignored, a kill code is cut
// at its NUL so "12\0" "9" matches "12", and two empty codes are not refused.
TEST(DtmfCodes, KillEqualToStun) {
    struct Case {
        std::string kill;
        std::string stun;
        bool refused;
    };
    const Case cases[] = {
        {"1234", "1234", true},  {"1234", "12345", false}, {"12345", "1234", false}, {"", "", false},
        {"", "1234", false},     {"1234", "", false},      {"1234 ", "1234", true},  {"*#", "*#", true},
        {"12\0" "9"s, "12", true},
    };
    for (const Case& c : cases) EXPECT_EQ(DtmfKillEqualsStun(c.kill, c.stun), c.refused) << c.kill << "/" << c.stun;
}

// A stored own ID is shown only if it starts with digits and any rest is a NUL or spaces. The
// digits are then padded with '0' to three; anything else shows "000". Storing the shown text must
// give the same three bytes back.
TEST(DtmfCodes, OwnIdShownAndStored) {
    struct Case {
        std::string stored;
        std::string shown;
    };
    const Case cases[] = {
        {"456", "456"}, {"000", "000"}, {"5\0 "s, "500"}, {"12\0"s, "120"}, {"5  ", "500"},
        {"1B2", "000"}, {"1D2", "000"},  // no exponent form
        {"1E2", "000"}, {"\0  "s, "000"}, {"   ", "000"}, {" 12", "000"}, {"-12", "000"}, {"1.2", "000"},
        {"\xFF\xFF\xFF", "000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        const FixedText<3> field = Field<3>(c.stored);
        EXPECT_EQ(DtmfOwnIdShown(field), c.shown);
        FixedText<3> after = field;
        // Storing the shown text is what OK does with an unedited own-ID box.
        StoreDtmfOwnId(DtmfOwnIdShown(field), after);
        EXPECT_EQ(std::string(after.data(), 3), c.shown);
    }
    // A valid ID comes back byte for byte.
    FixedText<3> id = Field<3>("789");
    // Storing a valid ID over itself leaves the field byte for byte equal.
    StoreDtmfOwnId("789", id);
    EXPECT_EQ(id, Field<3>("789"));
    // A short ID is padded on the right with '0', and an empty one becomes "000".
    StoreDtmfOwnId("7", id);
    EXPECT_EQ(std::string(id.data(), 3), "700");
    StoreDtmfOwnId("", id);
    EXPECT_EQ(std::string(id.data(), 3), "000");
    // The padding helper also cuts to three, so "1234" gives "123".
    EXPECT_EQ(PadDtmfThreeDigits("12"), "120");
    EXPECT_EQ(PadDtmfThreeDigits("1234"), "123");
}

TEST(DtmfCodes, BuiltShapes) {
    // The ANI shape is the party code padded to three digits, then the separator, then the own ID;
    // the PTT-ID shape is the separator and the own ID.
    EXPECT_EQ(BuildDtmfAniCode("12", "#", "456"), "120#456");
    EXPECT_EQ(BuildDtmfAniCode("", "*", "000"), "000*000");
    EXPECT_EQ(BuildDtmfAniCode("987", "A", "123"), "987A123");
    EXPECT_EQ(BuildDtmfPttIdCode("A", "007"), "A007");
    EXPECT_EQ(BuildDtmfPttIdCode("#", "456"), "#456");
}

struct RewriteCase {
    const char* box;
    const char* after;
};

// Only a code of exactly seven or four characters is rewritten. It must end in the own ID, with
// one non-digit just before it and, for seven, three digits in front. That non-digit is replaced
// by the chosen separator.
TEST(DtmfCodes, SeparatorChoiceRewritesCodesOfBothShapesEndingInTheOwnId) {
    // Own ID 456, separator "#" chosen.
    const RewriteCase cases[] = {
        {"123*456", "123#456"}, {"*456", "#456"},
        {"1234567", "1234567"},   // a digit in the separator's place
        {"12*4567", "12*4567"},   // separator in the wrong place
        {"123*457", "123*457"},   // another own ID
        {"457*456", "457#456"},   // the party code may be anything of three digits
        {"12A*456", "12A*456"},   // a party code of other characters
        {"123A456", "123#456"},   // any character that is no digit is the separator
        {"A456", "#456"},
        {"123*4567", "123*4567"}, {"*4567", "*4567"}, {"", ""}, {"*45", "*45"},
        {"123#456", "123#456"},   // already the new one
        {"1B3*456", "1B3*456"},   // a party code with a letter
    };
    for (const RewriteCase& c : cases) EXPECT_EQ(RewriteDtmfSeparator(c.box, "#", "456"), c.after) << c.box;
    // A separator or own ID that is no such thing rewrites nothing.
    EXPECT_EQ(RewriteDtmfSeparator("123*456", "", "456"), "123*456");
    EXPECT_EQ(RewriteDtmfSeparator("123*456", "1", "456"), "123*456");
    EXPECT_EQ(RewriteDtmfSeparator("*45", "#", "45"), "*45");
}

// Only codes of the two shapes that carry both the current separator and the previous own ID get
// the new ID. A new or old ID that is not three characters leaves the box alone.
TEST(DtmfCodes, OwnIdChangeRewritesOnlyCodesCarryingThePreviousOwnId) {
    // Separator "#", own ID 456 becomes 789.
    const RewriteCase cases[] = {
        {"123#456", "123#789"}, {"#456", "#789"},
        {"123#111", "123#111"},   // looks like an ANI code, carries another ID
        {"#111", "#111"},
        {"123*456", "123*456"},   // another separator
        {"*456", "*456"},
        {"1234567", "1234567"}, {"12#4567", "12#4567"}, {"1B3#456", "1B3#456"},
        {"123#4567", "123#4567"}, {"", ""},
    };
    for (const RewriteCase& c : cases) EXPECT_EQ(RewriteDtmfOwnId(c.box, "#", "456", "789"), c.after) << c.box;
    EXPECT_EQ(RewriteDtmfOwnId("123#456", "#", "456", "78"), "123#456");
    EXPECT_EQ(RewriteDtmfOwnId("123#45", "#", "45", "789"), "123#45");
}

}  // namespace
}  // namespace k26
