// The 2-tone, 5-tone and embedded-information sections.
#include <algorithm>
#include <cstring>

#include "core/print/print_texts.h"
#include "core/state/data_state.h"
#include "core/state/program_state.h"
#include "core/texts/lang_text.h"
#include "failing_printer.h"
#include "print/print_report.h"
#include "print/report_frame.h"
#include "print_fixture.h"

namespace k26::test {
namespace {

// Pads the whole field with spaces, copies at most N bytes, and puts a NUL after the text only
// when it is shorter than N. For N = 8, "ALPHA" becomes "ALPHA", NUL, then two spaces. A text of N
// or more bytes fills the field with no terminator.
template <std::size_t N>
void Put(FixedText<N>& field, const char* text) {
    field.fill(' ');
    const std::size_t n = std::min(std::strlen(text), N);
    std::memcpy(field.data(), text, n);
    if (n < N) field[n] = '\0';
}

class MoreSectionsTest : public PrintTest {
protected:
    // Returns the lines after the first line equal to `heading`, without the page's last line. It
    // returns empty when the heading is not on the page or the page has fewer than two lines.
    static std::vector<std::string> PdfRows(const PdfDocument& doc, int page, const std::string& heading) {
        std::vector<std::string> lines = doc.LineTexts(page);
        const auto at = std::find(lines.begin(), lines.end(), heading);
        if (at == lines.end() || lines.size() < 2) return {};
        return std::vector<std::string>(at + 1, lines.end() - 1);
    }
    static TwoToneSettings& TwoTone() { return Data().Radio.Settings.TwoTone; }
    static FiveToneSettings& FiveTone() { return Data().Radio.Settings.FiveTone; }
    // Code numbers start at 0 but are stored one slot higher, at Entries[code + 1]. Count1 is
    // always 1000 and Count2 is cleared, so only Fre1 varies; the tests expect it printed in
    // tenths, so 12345 prints as 1234.5.
    static void UseTwoToneCode(int code, int tenths, const char* name) {
        TwoToneEntry& e = TwoTone().Entries[code + 1];
        e.EmptyFlag = 0;
        e.Count1 = HighFirstBytes(1000);
        e.Fre1 = HighFirstBytes(static_cast<std::uint16_t>(tenths));
        e.Count2 = BytePair{};
        Put(e.Name, name);
    }
    // Resets slots 1 through kTwoToneEntryCount and marks each one empty. Slot 0 is left as it
    // was.
    static void ClearTwoToneCodes() {
        for (int k = 1; k <= static_cast<int>(kTwoToneEntryCount); ++k) {
            TwoTone().Entries[k] = TwoToneEntry{};
            TwoTone().Entries[k].EmptyFlag = 1;
        }
    }
    // Length is always the code's strlen. Entries are stored from 1, but the five-tone list prints
    // them from 0: entry 1 prints as 0 and entry 100 as 99.
    static void UseFiveToneEntry(int n, const char* code, int standard, int toneLength, const char* name) {
        FiveToneEntry& e = FiveTone().Entries[n];
        e.EmptyFlag = 0;
        Put(e.Code, code);
        e.Length = static_cast<std::uint8_t>(std::strlen(code));
        e.Standard = static_cast<std::uint8_t>(standard);
        e.ToneLength = static_cast<std::uint8_t>(toneLength);
        Put(e.Name, name);
    }
    // A value-initialised entry is one the five-tone list leaves out, as the used-entries test
    // shows.
    static void ClearFiveToneEntries() {
        for (int n = 1; n <= static_cast<int>(kFiveToneEntryCount); ++n) FiveTone().Entries[n] = FiveToneEntry{};
    }
};

TEST_F(MoreSectionsTest, TwoToneCodesGoTwoToALineSkippingUnusedOnes) {
    ClearTwoToneCodes();
    UseTwoToneCode(0, 10000, "ALPHA");
    UseTwoToneCode(5, 12345, "FIVE");
    UseTwoToneCode(31, 20000, "LAST");
    const PdfDocument doc = PrintItems({5});
    ASSERT_EQ(doc.Pages.size(), 1u);
    const std::vector<std::string> rows = PdfRows(doc, 1, GetOptionText(60051));
    // Rows 0 and 4 are the decode and codes tab headings: each is followed by three rows, and an
    // empty line comes before the second.
    ASSERT_GE(rows.size(), 9u);
    EXPECT_EQ(rows[0], GetOptionText(60044));
    EXPECT_EQ(rows[4], GetOptionText(60043));
    // The decode tab, three rows, an empty line, the codes tab, three rows,
    // then the two lines of codes.
    ASSERT_EQ(rows.size(), 10u);
    // Two used codes share a line. Codes 0 and 5 fill the first line and code 31 starts the
    // second; the cleared codes between them print nothing.
    EXPECT_EQ(rows[8], "0 1000.0 ALPHA 5 1234.5 FIVE");
    EXPECT_EQ(rows[9], "31 2000.0 LAST");
    const PdfLine* line = doc.FindLine(1, rows[8]);
    ASSERT_NE(line, nullptr);
    // Horizontal positions, in percent of the page width, of number, frequency and name for the
    // left pair and then for the right pair.
    const double places[] = {10, 13, 27, 55, 58, 72};
    ASSERT_EQ(line->Words.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) EXPECT_NEAR(XPercent(line->Words[i]), places[i], 0.5) << i;
    const PdfLine* sideTone = doc.FindLine(1, rows[7]);
    ASSERT_NE(sideTone, nullptr);
    // The side-tone row is the last row before the code lines; its value depends on the stored
    // data, so either text is accepted.
    EXPECT_TRUE(rows[7].ends_with(" OFF") || rows[7].ends_with(" ON")) << rows[7];
}

TEST_F(MoreSectionsTest, TwoToneWithoutCodesEndsAfterTheSideToneRow) {
    ClearTwoToneCodes();
    const PdfDocument doc = PrintItems({5});
    const std::vector<std::string> rows = PdfRows(doc, 1, GetOptionText(60051));
    // With no used codes, the section ends with the side-tone row at index 7.
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_NE(rows[7].find(GetOptionText(60312)), std::string::npos) << rows[7];
    EXPECT_TRUE(rows[7].ends_with(" OFF") || rows[7].ends_with(" ON")) << rows[7];
}

TEST_F(MoreSectionsTest, FiveToneSettingsInfoCodesPttIdAndUsedEntries) {
    ClearFiveToneEntries();
    UseFiveToneEntry(1, "12345", 0, 70, "ONE");
    UseFiveToneEntry(4, "E1234", 6, 29, "DATA");
    UseFiveToneEntry(100, "54321", 13, 100, "END");
    // Setting a length alone on a cleared entry does not make it used; the tail holds only entries
    // 1, 4 and 100.
    FiveTone().Entries[50].Length = 41;  // not in use
    FiveToneCode& info = FiveTone().InfoCodes[2];
    info.DecodeFunction = 3;
    info.DecodeResponse = 2;
    Put(info.Code, "98765");
    // Only three characters of "98765" are printed, so the printed code follows Length and not the
    // stored text.
    info.Length = 3;
    Put(info.Name, "KILL");
    FiveTone().InfoCodes[1].DecodeFunction = 1;  // the dialog's response list shrinks for it
    FiveTone().InfoCodes[3].DecodeResponse = 2;
    const PdfDocument doc = PrintItems({6});
    ASSERT_EQ(doc.Pages.size(), 1u);
    const std::vector<std::string> rows = PdfRows(doc, 1, GetOptionText(60052));
    // This is the smallest row count the checks below need: six settings rows, nine info-code
    // rows, three rows down to the PTT ID rows, one empty line and three list rows.
    ASSERT_GE(rows.size(), 6u + 9 + 3 + 1 + 3);
    EXPECT_EQ(rows[0].rfind(GetOptionText(60072), 0), 0u) << rows[0];
    EXPECT_EQ(rows[5].rfind(GetOptionText(60312), 0), 0u) << rows[5];
    EXPECT_EQ(rows[6].rfind(GetOptionText(60095), 0), 0u) << rows[6];
    // Numbered from 1; the response printed from the fixed texts.
    EXPECT_EQ(rows[8], "2 " + GetOptionText(60069) + " " + GetOptionText(60059) + " 987 KILL");
    // Info code 3 has only a response set, and it prints with the same response text as code 2.
    EXPECT_EQ(rows[9].rfind("3 ", 0), 0u);
    EXPECT_NE(rows[9].find(GetOptionText(60059)), std::string::npos) << rows[9];
    // Rows 7 to 14 hold info codes 1 to 8, so row 14 starts with "8 ".
    EXPECT_EQ(rows[14].rfind("8 ", 0), 0u) << rows[14];
    EXPECT_EQ(rows[15], GetOptionText(60079) + " " + GetOptionText(60061) + " " + GetOptionText(60080));
    EXPECT_EQ(rows[16].rfind(GetOptionText(60302), 0), 0u) << rows[16];
    EXPECT_EQ(rows[17].rfind(GetOptionText(60303), 0), 0u) << rows[17];
    // Two empty lines, the heads, the used entries numbered from 0.
    const PdfLine* heads = doc.FindLine(1, GetOptionText(60053) + " " + GetOptionText(60079));
    ASSERT_NE(heads, nullptr);
    const std::vector<std::string> tail(rows.end() - 4, rows.end());
    // Standards 0, 6 and 13 print as ZVEI1, CCIR1 and CCITT. Entry 4 was stored with tone length
    // 29, but the expected text is 70, while 70 and 100 are expected unchanged.
    EXPECT_EQ(tail[1], "0 12345 ZVEI1 70 ONE");
    EXPECT_EQ(tail[2], "3 E1234 CCIR1 70 DATA");
    EXPECT_EQ(tail[3], "99 54321 CCITT 100 END");
    const PdfLine* entry = doc.FindLine(1, "3 E1234");
    ASSERT_NE(entry, nullptr);
    // Horizontal positions, in percent of the page width, of number, code, standard, tone length
    // and name.
    const double places[] = {10, 15, 55, 70, 92};
    ASSERT_EQ(entry->Words.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) EXPECT_NEAR(XPercent(entry->Words[i]), places[i], 0.5) << i;
    ExpectAllTextOnPage(doc);
}

// A hundred used entries continue on further pages, each with the page
// header, the short heading and the heads; the footers count on.
TEST_F(MoreSectionsTest, FiveToneCodeListContinuesOnFurtherPages) {
    // The list is printed on both paper sizes, so the page breaks fall at different entries.
    for (const auto paper : {QPageSize::A4, QPageSize::Letter}) {
        SCOPED_TRACE(QPageSize(paper).name().toStdString());
        ClearFiveToneEntries();
        for (int n = 1; n <= 100; ++n) UseFiveToneEntry(n, "12345", 0, 50, "N");
        const PdfDocument doc = PrintItems({6}, paper);
        ASSERT_GE(doc.Pages.size(), 2u);
        ExpectAllTextOnPage(doc);
        const std::string heads = GetOptionText(60053) + " " + GetOptionText(60079);
        int printed = 0;
        for (int p = 1; p <= static_cast<int>(doc.Pages.size()); ++p) {
            EXPECT_NE(doc.FindLine(p, "K_26 Radio"), nullptr) << p;
            EXPECT_NE(doc.FindLine(p, heads), nullptr) << p;
            if (p > 1) {
                EXPECT_FALSE(PdfRows(doc, p, "5Tone").empty()) << p;
                // Later pages carry the list only; the settings heading stays on page 1.
                EXPECT_EQ(doc.FindLine(p, GetOptionText(60095)), nullptr) << "settings repeated on page " << p;
            }
            for (const std::string& line : doc.LineTexts(p))
                if (line.ends_with(" 12345 ZVEI1 50 N")) ++printed;
        }
        EXPECT_EQ(printed, 100);
        // Each number from 0 to 99 appears exactly once, so no entry is lost or repeated at a page
        // break.
        for (int n = 0; n < 100; ++n) EXPECT_EQ(doc.CountLines(std::to_string(n) + " 12345 "), 1) << n;
    }
}

// The side-tone box shows a stored 2 greyed; that state has no on/off text
// and prints the stored number. Printing stores nothing.
TEST_F(MoreSectionsTest, GreyedSideToneBoxPrintsItsStoredNumber) {
    struct Case {
        int language;
        std::int16_t stored;
        const char* printed;
    };
    // Each language's on and off texts are checked for 0 and 1; the stored value 2 prints as the
    // digit 2 in both languages.
    const Case cases[] = {{1, 0, "OFF"}, {1, 1, "ON"}, {1, 2, "2"}, {2, 0, "关"}, {2, 1, "开"}, {2, 2, "2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.language) + "/" + std::to_string(c.stored));
        UseLanguage(c.language);
        FiveTone().SideTone = c.stored;
        const PdfDocument doc = PrintItems({6});
        ASSERT_EQ(PrintState().PrintOk, -1);
        const std::vector<std::string> rows = PdfRows(doc, 1, GetOptionText(60052));
        ASSERT_GE(rows.size(), 6u);
        EXPECT_EQ(rows[5], GetOptionText(60312) + " " + c.printed);
        // Printing leaves the stored value as it was, including the greyed value 2.
        EXPECT_EQ(FiveTone().SideTone, c.stored);
    }
}

TEST_F(MoreSectionsTest, FiveToneWithoutUsedEntriesPrintsTheHeadsOnly) {
    ClearFiveToneEntries();
    const PdfDocument doc = PrintItems({6});
    ASSERT_EQ(doc.Pages.size(), 1u);
    const std::vector<std::string> rows = PdfRows(doc, 1, GetOptionText(60052));
    ASSERT_FALSE(rows.empty());
    // With no used entries, the last row the section prints is the heads line.
    EXPECT_EQ(rows.back().rfind(GetOptionText(60053) + " " + GetOptionText(60079), 0), 0u) << rows.back();
}

TEST_F(MoreSectionsTest, EmbeddedInformationFourteenRowsInBothLanguages) {
    // The serial number and seller are set once and are expected in rows 5 and 13 in both
    // languages.
    Put(Data().Embedded.SerialNumber, "SN0042");
    Put(Data().Embedded.Seller, "SHOP");
    struct Case {
        int language;
        const char* heading;
        const char* firstLabel;
        const char* frequencyRow;
        const char* reasonLabel;
    };
    const Case cases[] = {{1, "Embedded Message", "Area Code", "Frequency", "Maintained Description"},
                          {2, "嵌入信息", "销售区号", "频段", "维修原因"}};
    for (const Case& c : cases) {
        UseLanguage(c.language);
        const PdfDocument doc = PrintItems({8});
        const std::vector<std::string> rows = PdfRows(doc, 1, c.heading);
        ASSERT_EQ(rows.size(), 14u) << c.language;
        EXPECT_EQ(rows[0].rfind(c.firstLabel, 0), 0u) << rows[0];
        // Row 3 ends with the program's product name.
        EXPECT_EQ(rows[3].find(Program().ProductName), rows[3].size() - Program().ProductName.size()) << rows[3];
        // With no band selected, the frequency row is its label alone.
        EXPECT_EQ(rows[4], c.frequencyRow);  // the band list selects nothing
        EXPECT_TRUE(rows[5].ends_with(" SN0042")) << rows[5];
        EXPECT_EQ(rows[9].rfind(c.reasonLabel, 0), 0u) << rows[9];
        EXPECT_TRUE(rows[13].ends_with(" SHOP")) << rows[13];
        const PdfLine* serial = doc.FindLine(1, rows[5]);
        ASSERT_NE(serial, nullptr);
        // Labels start at 10% of the page width and values at 35%.
        EXPECT_NEAR(XPercent(serial->Words.front()), 10, 0.5);
        EXPECT_NEAR(XPercent(serial->Words.back()), 35, 0.5);
    }
}

TEST_F(MoreSectionsTest, HiddenLoadsLeaveTheDataAsItWas) {
    // A copy of the radio data is taken before printing, so the comparisons below see any change
    // printing makes.
    const RadioData before = Data().Radio;
    const PdfDocument doc = PrintItems({5, 6, 8});
    EXPECT_EQ(PrintState().PrintOk, -1);
    // Sections 5, 6 and 8 each take one page.
    EXPECT_EQ(doc.Pages.size(), 3u);
    EXPECT_TRUE(Data().Radio.Settings.TwoTone == before.Settings.TwoTone);
    EXPECT_TRUE(Data().Radio.Settings.FiveTone == before.Settings.FiveTone);
    // No question is asked of the user while these sections print.
    EXPECT_TRUE(services_.messages.asked.empty());
}

}  // namespace
}  // namespace k26::test
