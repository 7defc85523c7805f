/*
 * Checks the conversions between a stored five-tone entry and its five grid texts.
 * ShowFiveToneEntry turns an entry into row texts and corrects the entry's length, tone length and
 * standard in place. StoreFiveToneEntry writes a row back under an own ID, and SaveFiveToneCell
 * stores one edited column. Codes use E to repeat the digit before it, and ANI, PTT-ID, E2 and
 * data-message codes carry or replace the own ID, so every check passes one. One round of show and
 * store must reach a fixed point, and RewriteFiveToneSelfId updates codes after the own ID
 * changes.
 */
#include "core/fivetone/five_tone_code_list.h"

#include <gtest/gtest.h>

#include <string>

#include "core/texts/fixed_text_fill.h"
#include "core/texts/code_text.h"
#include "support/five_tone_records.h"

namespace k26 {
namespace {

// The first text is the row kind a data message shows; the second is the label put in front of the
// message text in the code column, as the data message cases expect.
const FiveToneRowLabels kLabels{"Msg", "text:"};

using test::MakeEntry;

// An entry flagged empty whose code field is all blanks, the form a new data set has.
FiveToneEntry EmptyEntry() {
    FiveToneEntry e = MakeEntry("", 0, 1);
    FillBlanks(e.Code);
    return e;
}

// Codes are compared as text cut at the first NUL, so whatever fills the field after the code is
// ignored.
std::string CodeOf(const FiveToneEntry& e) { return TrimAtNull(e.Code); }

TEST(Mid5ToneNoE, ResolvesRepeatsFromTheText) {
    // E repeats the digit before it, and that digit may lie left of the window: for E1E2345E48
    // from position 3 the window is E2345, its E takes the 1 at position 2, and the result is
    // 12345. An E with no digit before it, or after an unresolved E, stays E; a window past the
    // end gives an empty string.
    const struct {
        const char* s;
        int start;
        int len;
        const char* out;
    } cases[] = {
        {"1E3E5", 1, 5, "11335"}, {"12", 1, 5, "12"},    {"E1E2345E48", 3, 5, "12345"},
        {"E123", 1, 2, "E1"},     {"E", 1, 1, "E"},      {"EE", 1, 2, "EE"},
        {"12345A67890", 1, 5, "12345"}, {"1E1E1", 2, 3, "111"}, {"", 1, 5, ""}, {"123", 4, 2, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Mid5ToneNoE(c.s, c.start, c.len), c.out) << c.s;
}

// Showing one entry: its grid columns 1 to 5 and the corrected fields.
TEST(FiveToneCodeList, ShowsEachKindOfEntry) {
    // A length longer than the code pads with E (12 at length 3 shows 12E), a shorter one cuts,
    // and length 45 is reset to 0. Tone lengths 29 and 120 become 70 while 35 is kept. Standard 16
    // becomes 0, and 14 is kept but shows no name.
    const struct {
        const char* what;
        FiveToneEntry entry;
        const char* ownId;
        FiveToneRowTexts row;
        int length;  // after the show's corrections
        int tone;
        int standard;
    } cases[] = {
        {"empty", EmptyEntry(), "67890", {"", "", "ZVEI1", "70", ""}, 0, 70, 0},
        {"empty keeps its name out of the grid", MakeEntry("", 0, 1, 6, 100, "OLD"), "67890",
         {"", "", "ZVEI1", "70", ""}, 0, 100, 6},
        {"length 3 pads with E", MakeEntry("12", 3), "67890", {"", "12E", "ZVEI1", "70", ""}, 3, 70, 0},
        {"length 1 cuts", MakeEntry("12", 1), "67890", {"", "1", "ZVEI1", "70", ""}, 1, 70, 0},
        {"length 45 becomes 0", MakeEntry("123", 45), "67890", {"", "", "ZVEI1", "70", ""}, 0, 70, 0},
        {"tone length 120", MakeEntry("123", 3, 0, 6, 120), "67890", {"", "123", "CCIR1", "70", ""}, 3, 70, 6},
        {"tone length 29", MakeEntry("123", 3, 0, 0, 29), "67890", {"", "123", "ZVEI1", "70", ""}, 3, 70, 0},
        {"tone length 35 stays", MakeEntry("123", 3, 0, 0, 35), "67890", {"", "123", "ZVEI1", "35", ""}, 3, 35, 0},
        {"single digit", MakeEntry("5", 1), "67890", {"", "5", "ZVEI1", "70", ""}, 1, 70, 0},
        {"data message", MakeEntry("E1E2345E48454C4C4F", 18), "67890",
         {"Msg", "12345        text:HELLO", "ZVEI1", "70", ""}, 18, 70, 0},
        {"ANI with separator", MakeEntry("12345A67890", 11), "67890", {"ANI", "12345A", "ZVEI1", "70", ""}, 11, 70, 0},
        {"ANI without separator", MakeEntry("1234567890", 10), "67890", {"ANI", "12345", "ZVEI1", "70", ""}, 10, 70, 0},
        {"ANI under another own ID is ordinary", MakeEntry("1234567890", 10), "11111",
         {"", "1234567890", "ZVEI1", "70", ""}, 10, 70, 0},
        {"ANI with repeats", MakeEntry("1E3E5A1E1E1", 11), "11111", {"ANI", "11335A", "ZVEI1", "70", ""}, 11, 70, 0},
        {"ANI token with separator", MakeEntry("12345BSelfID", 12), "67890",
         {"ANI", "12345B", "ZVEI1", "70", ""}, 12, 70, 0},
        {"ANI token", MakeEntry("12345SelfID", 11), "67890", {"ANI", "12345", "ZVEI1", "70", ""}, 11, 70, 0},
        {"PTT-ID", MakeEntry("E6E7890", 7, 0, 2, 40, "PT"), "67890", {"PTTID", "", "ZVEI3", "40", "PT"}, 7, 40, 2},
        {"short E6 code is ordinary", MakeEntry("E61", 3), "67890", {"", "E61", "ZVEI1", "70", ""}, 3, 70, 0},
        // A data message whose digits end like the own ID stays a data message.
        {"data message never ANI", MakeEntry("E19E912E34", 10), "12234",
         {"Msg", "99912        text:4", "ZVEI1", "70", ""}, 10, 70, 0},
        {"standard 14 shows no name", MakeEntry("1", 1, 0, 14), "67890", {"", "1", "", "70", ""}, 1, 70, 14},
        {"standard 16 becomes 0", MakeEntry("1", 1, 0, 16), "67890", {"", "1", "ZVEI1", "70", ""}, 1, 70, 0},
        {"name", MakeEntry("1", 1, 0, 13, 100, "BASE"), "67890", {"", "1", "CCITT", "100", "BASE"}, 1, 100, 13},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Show works on a copy, so the case entry stays intact for the code comparison at the end.
        FiveToneEntry e = c.entry;
        // An empty entry shows ZVEI1, 70 and no name, yet keeps its stored standard 6 and tone
        // length 100. Under own ID 67890 an ANI code drops the own ID part but keeps any
        // separator, so 12345A67890 shows 12345A. A trailing SelfID token counts as the own ID,
        // and under 11111 the repeat-coded 1E1E1 still matches.
        const FiveToneRowTexts row = ShowFiveToneEntry(e, c.ownId, kLabels);
        // E6 followed by the own ID in repeat form (E6E7890 for 67890) shows kind PTTID with an
        // empty code column, while the shorter E61 is ordinary.
        EXPECT_EQ(row.Kind, c.row.Kind);
        // A data message shows its digits at positions 3 to 7 with repeats resolved, then the
        // label and the message text.
        EXPECT_EQ(row.Code, c.row.Code);
        EXPECT_EQ(row.Standard, c.row.Standard);
        EXPECT_EQ(row.ToneLength, c.row.ToneLength);
        EXPECT_EQ(row.Name, c.row.Name);
        EXPECT_EQ(e.Length, c.length);
        EXPECT_EQ(e.ToneLength, c.tone);
        EXPECT_EQ(e.Standard, c.standard);
        EXPECT_EQ(e.Code, c.entry.Code) << "the show never changes a code";
    }
}

// Storing one entry from its grid row and the own ID.
TEST(FiveToneCodeList, StoresEachKindOfEntry) {
    // The code is rebuilt from the entry and the own ID. E2 and E6 codes keep their two-character
    // head and take the own ID in repeat form, with the head digit counting: E6345 under 67890
    // becomes E6E7890. After an ANI code's five digits, a SelfID token or a plain own ID becomes
    // the repeat-coded own ID, so 12345SelfID under 11111 becomes 123451E1E1 of length 10.
    const struct {
        const char* what;
        FiveToneEntry entry;
        FiveToneRowTexts row;  // columns 3 to 5 are read
        const char* ownId;
        const char* code;
        int length;
        int standard;
        int tone;
        const char* name;
    } cases[] = {
        {"empty entry", EmptyEntry(), {"", "", "ZVEI1", "70", ""}, "67890", "", 0, 0, 70, ""},
        {"typed E2 code takes the own ID", MakeEntry("E2345", 5), {"", "E2345", "ZVEI1", "70", ""}, "67890",
         "E267890", 7, 0, 70, ""},
        {"E2 code in stored form", MakeEntry("E2345", 5), {"", "", "ZVEI1", "70", ""}, "11111", "E21E1E1", 7, 0, 70,
         ""},
        {"typed E6 code takes the own ID", MakeEntry("E6345", 5), {"", "", "ZVEI1", "70", ""}, "67890", "E6E7890", 7, 0,
         70, ""},
        {"ANI token", MakeEntry("12345SelfID", 11), {"", "", "ZVEI1", "70", ""}, "11111", "123451E1E1", 10, 0, 70, ""},
        {"ANI token with separator", MakeEntry("12345BSelfID", 12), {"", "", "ZVEI1", "70", ""}, "11111", "12345B1E1E1",
         11, 0, 70, ""},
        {"ANI plain own ID", MakeEntry("12345A11111", 11), {"", "", "ZVEI1", "70", ""}, "11111", "12345A1E1E1", 11, 0,
         70, ""},
        {"ordinary is repeat-coded", MakeEntry("11223", 5), {"", "", "ZVEI1", "70", ""}, "67890", "1E2E3", 5, 0, 70,
         ""},
        {"data message keeps its digits", MakeEntry("E1E2345E48454C4C4F", 18), {"", "", "ZVEI1", "70", ""}, "67890",
         "E1E2345E48454C4C4F", 18, 0, 70, ""},
        {"data message never ANI", MakeEntry("E19E912E34", 10), {"", "", "ZVEI1", "70", ""}, "12234", "E19E912E34", 10,
         0, 70, ""},
        {"length follows the code", MakeEntry("12", 3), {"", "", "ZVEI1", "70", ""}, "67890", "12", 2, 0, 70, ""},
        {"standard by name", MakeEntry("1", 1), {"", "", "CCIR1", "100", ""}, "67890", "1", 1, 6, 100, ""},
        {"standard unknown", MakeEntry("1", 1, 0, 5), {"", "", "ccir1", "70", ""}, "67890", "1", 1, 0, 70, ""},
        {"standard empty", MakeEntry("1", 1, 0, 14), {"", "", "", "70", ""}, "67890", "1", 1, 0, 70, ""},
        {"tone length empty", MakeEntry("1", 1), {"", "", "ZVEI1", "", ""}, "67890", "1", 1, 0, 70, ""},
        {"tone length not numeric", MakeEntry("1", 1), {"", "", "ZVEI1", "x", ""}, "67890", "1", 1, 0, 70, ""},
        {"tone length 35", MakeEntry("1", 1), {"", "", "ZVEI1", "35", ""}, "67890", "1", 1, 0, 35, ""},
        {"tone length 120", MakeEntry("1", 1), {"", "", "ZVEI1", "120", ""}, "67890", "1", 1, 0, 70, ""},
        {"name typed", MakeEntry("1", 1, 0, 0, 70, "OLD"), {"", "", "ZVEI1", "70", "NEW"}, "67890", "1", 1, 0, 70,
         "NEW"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FiveToneEntry e = c.entry;
        // Ordinary codes are stored repeat-coded (11223 becomes 1E2E3), data messages keep their
        // digits, and Length is set to the stored code's size. An unknown or empty standard name
        // gives 0, and the match is case sensitive (ccir1 is unknown). An empty, non-numeric or
        // 120 tone length gives 70.
        StoreFiveToneEntry(e, c.row, c.ownId);
        EXPECT_EQ(CodeOf(e), c.code);
        EXPECT_EQ(e.Length, c.length);
        EXPECT_EQ(e.Standard, c.standard);
        EXPECT_EQ(e.ToneLength, c.tone);
        EXPECT_EQ(TrimAtNull(e.Name), c.name);
        EXPECT_EQ(e.EmptyFlag, c.entry.EmptyFlag) << "storing never changes the empty flag";
    }
}

// Storing the texts a row already shows leaves every byte alone, so the blank padding in the code
// and name is not rewritten.
TEST(FiveToneCodeList, StoringKeepsTheBytesOfUnchangedTexts) {
    FiveToneEntry e = EmptyEntry();  // code all blanks, as a new data set has it
    e.Name = {'A', 'B', ' ', ' ', ' ', ' ', ' '};
    const FiveToneEntry before = e;
    FiveToneEntry shown = e;
    StoreFiveToneEntry(e, {"", "", "ZVEI1", "70", "AB"}, "67890");
    EXPECT_EQ(e, before);
    // A code field cut by a NUL counts only its text.
    FiveToneEntry f = MakeEntry("123", 9);
    StoreFiveToneEntry(f, {"", "", "ZVEI1", "70", ""}, "67890");
    EXPECT_EQ(f.Length, 3);
    (void)shown;
}

// Show, store, show, store: the second storing changes nothing.
TEST(FiveToneCodeList, StoreShowStoreIsStable) {
    // Covers each kind of code, plus out-of-range values that the first show corrects: length 45,
    // standards 16 and 14, and tone lengths 120 and 29.
    const FiveToneEntry fixture[] = {
        EmptyEntry(),
        MakeEntry("", 0, 1, 3, 40, "GONE"),
        MakeEntry("12", 3, 0, 6, 100, "ORD"),
        MakeEntry("1E3E5", 5, 0, 13, 35),
        MakeEntry("E1E2345E48454C4C4F", 18),
        MakeEntry("12345A67890", 11, 0, 1),
        MakeEntry("1234567890", 10),
        MakeEntry("12345SelfID", 11),
        MakeEntry("12345BSelfID", 12),
        MakeEntry("E667890", 7, 0, 2, 40, "PT"),
        MakeEntry("E2345", 5),
        MakeEntry("E19E912E34", 10),
        MakeEntry("123", 45, 0, 16, 120),
        MakeEntry("5", 1, 0, 14, 29),
    };
    // Own ID 67890 makes the ANI and E6 entries special, 11111 makes them ordinary, and 12234 is
    // the ID that the data message E19E912E34 ends like.
    for (const char* own : {"67890", "11111", "12234"}) {
        for (const FiveToneEntry& start : fixture) {
            SCOPED_TRACE(std::string(own) + " / " + CodeOf(start));
            FiveToneEntry e = start;
            // The first round applies the show's corrections and the stored form; the second must
            // find nothing left to change.
            StoreFiveToneEntry(e, ShowFiveToneEntry(e, own, kLabels), own);
            const FiveToneEntry once = e;
            StoreFiveToneEntry(e, ShowFiveToneEntry(e, own, kLabels), own);
            EXPECT_EQ(e, once);
        }
    }
}

// Every case starts from code 12 of length 2, standard 0, tone length 70 and name N. In the cases
// the editor values read as code text, standard index and text, tone length index and text, and
// name.
TEST(FiveToneCodeList, SavesOneCell) {
    const FiveToneEntry start = MakeEntry("12", 2, 0, 0, 70, "N");
    const struct {
        const char* what;
        int col;
        FiveToneCellEditors editors;
        FiveToneRowTexts rowBefore;
        const char* code;
        int length;
        int emptyFlag;
        int standard;
        int tone;
        const char* name;
        FiveToneRowTexts rowAfter;
    } cases[] = {
        {"code typed", 2, {"11111", -1, "", -1, "", ""}, {"", "12", "ZVEI1", "70", "N"}, "1E1E1", 5, 0, 0, 70, "N",
         {"", "1E1E1", "ZVEI1", "70", "N"}},
        {"empty code", 2, {"", -1, "", -1, "", ""}, {"", "12", "ZVEI1", "70", "N"}, "", 0, 1, 0, 70, "N",
         {"", "", "ZVEI1", "70", "N"}},
        {"standard", 3, {"", 6, "CCIR1", -1, "", ""}, {"", "12", "ZVEI1", "100", "N"}, "12", 2, 0, 6, 100, "N",
         {"", "12", "CCIR1", "100", "N"}},
        {"standard fills an empty tone length", 3, {"", 1, "ZVEI2", -1, "", ""}, {"", "12", "ZVEI1", "", "N"}, "12",
         2, 0, 1, 70, "N", {"", "12", "ZVEI2", "70", "N"}},
        {"standard list without selection", 3, {"", -1, "", -1, "", ""}, {"", "12", "", "70", "N"}, "12", 2, 0, 0,
         70, "N", {"", "12", "", "70", "N"}},
        {"tone length", 4, {"", -1, "", 5, "80", ""}, {"", "12", "ZVEI1", "70", "N"}, "12", 2, 0, 0, 80, "N",
         {"", "12", "ZVEI1", "80", "N"}},
        {"tone length list without selection", 4, {"", -1, "", -1, "", ""}, {"", "12", "ZVEI1", "35", "N"}, "12", 2,
         0, 0, 70, "N", {"", "12", "ZVEI1", "35", "N"}},
        {"name", 5, {"", -1, "", -1, "", "NEW"}, {"", "12", "ZVEI1", "70", "N"}, "12", 2, 0, 0, 70, "NEW",
         {"", "12", "ZVEI1", "70", "NEW"}},
        {"column 1", 1, {"99", 3, "PZVEI", 7, "100", "X"}, {"", "12", "ZVEI1", "70", "N"}, "12", 2, 0, 0, 70, "N",
         {"", "12", "ZVEI1", "70", "N"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FiveToneEntry e = start;
        FiveToneRowTexts row = c.rowBefore;
        // Column 2 stores the code in repeat form and shows that form back (11111 becomes 1E1E1);
        // an empty code sets the empty flag and length 0. A standard or tone length editor at
        // index -1 changes neither the entry nor the row. A new standard fills an empty tone
        // length text with 70, and column 1 ignores all editors.
        SaveFiveToneCell(e, row, c.col, c.editors, "67890");
        EXPECT_EQ(CodeOf(e), c.code);
        EXPECT_EQ(e.Length, c.length);
        EXPECT_EQ(e.EmptyFlag, c.emptyFlag);
        EXPECT_EQ(e.Standard, c.standard);
        EXPECT_EQ(e.ToneLength, c.tone);
        EXPECT_EQ(TrimAtNull(e.Name), c.name);
        EXPECT_EQ(row.Code, c.rowAfter.Code);
        EXPECT_EQ(row.Standard, c.rowAfter.Standard);
        EXPECT_EQ(row.ToneLength, c.rowAfter.ToneLength);
        EXPECT_EQ(row.Name, c.rowAfter.Name);
    }
}

// The rewrite after the own ID changed from 67890 to 11111, as it sees the
// codes once the storing under the new ID has run.
TEST(FiveToneCodeList, RewritesCodesCarryingTheOldOwnId) {
    // The new ID is written plainly, not repeat-coded. Repeats in the rest of an ANI code are
    // resolved, as 1E3E5A67890 becoming 11335A11111 shows, and the repeat-coded old ID in E6E7890
    // is matched too.
    const struct {
        const char* code;
        const char* after;
    } cases[] = {
        {"12345A67890", "12345A11111"},
        {"1234567890", "1234511111"},
        {"1E3E5A67890", "11335A11111"},
        {"1E3E567890", "1133511111"},
        {"E667890", "E611111"},
        {"E6E7890", "E611111"},
        {"E267890", "E211111"},
        {"E2E7890", "E2E7890"},        // 2, 2, 7, 8, 9, 0: not the old ID
        {"E61E1E1", "E61E1E1"},        // already the new ID
        {"E612345", "E612345"},        // another ID: left alone
        {"E6", "E6"},
        {"12345", "12345"},            // ordinary
        {"99967890", "99967890"},      // too short for ANI
        {"12345A11111", "12345A11111"},
        {"E1E2345E3637383930", "E1E2345E3637383930"},
    };
    for (const auto& c : cases) {
        // Length comes from the code's size, and the other fields hold non-default values so the
        // checks below show that only the code changes.
        FiveToneEntry e = MakeEntry(c.code, static_cast<int>(std::string(c.code).size()), 0, 3, 40, "KEEP");
        const FiveToneEntry before = e;
        RewriteFiveToneSelfId(e, "67890", "11111");
        EXPECT_EQ(CodeOf(e), c.after) << c.code;
        EXPECT_EQ(e.Length, before.Length);
        EXPECT_EQ(e.Standard, before.Standard);
        EXPECT_EQ(e.ToneLength, before.ToneLength);
        EXPECT_EQ(e.Name, before.Name);
        EXPECT_EQ(e.EmptyFlag, before.EmptyFlag);
    }
    // A data message whose digits end in the old ID stays as it is.
    FiveToneEntry m = MakeEntry("E19E912E34", 10);
    RewriteFiveToneSelfId(m, "12234", "11111");
    EXPECT_EQ(CodeOf(m), "E19E912E34");
}

TEST(FiveToneCodeList, StoredFormOfDataMessagesAndAniCodes) {
    // Only the five digits after E1 are repeat-coded, with the head digit counting, so 10001
    // becomes E0E01; the part from the next E on is kept.
    EXPECT_EQ(StoredFiveToneCode("E110001E4142", "67890"), "E1E0E01E4142");
    EXPECT_EQ(StoredFiveToneCode("E19E912E34", "12234"), "E19E912E34");
    EXPECT_EQ(StoredFiveToneCode("12345A11111", "11111"), "12345A1E1E1");
    EXPECT_EQ(StoredFiveToneCode("11111", "67890"), "1E1E1");
    EXPECT_TRUE(IsAniCode("1234567890", "67890"));
    EXPECT_FALSE(IsAniCode("E19E912E34", "12234"));
    EXPECT_TRUE(IsSpecialFiveToneCode("E19E912E34", "12234")) << "the case the data-message rule exists for";
}

}  // namespace
}  // namespace k26
