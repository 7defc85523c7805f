// The sections printed from the settings dialogs loaded hidden: what each
// prints, row by row, on a recording printer and on PDF.
#include <algorithm>
#include <cstring>

#include "core/state/data_state.h"
#include "core/texts/lang_text.h"
#include "failing_printer.h"
#include "print/print_report.h"
#include "print/report_frame.h"
#include "print_fixture.h"

namespace k26::test {
namespace {

// Tests here change the shared `Data()` and `PrintState()`, then print either to a recording
// printer (SectionTexts) or to PDF (PrintItems with PdfRows).
class SettingsSectionsTest : public PrintTest {
protected:
    // The texts one item prints on the recording printer, from its heading
    // to its footer.
    static std::vector<std::string> SectionTexts(int item) {
        // All flags are cleared and only `item` is set, so PrintSections prints that one section
        // after the header.
        PrintState().PrintItemFlags = {};
        PrintState().PrintItemFlags[static_cast<std::size_t>(item)] = 1;
        FailingPrinter paper(0);
        ReportFrame report(paper, "today");
        PrintSections(report);
        // The header prints 8 texts (title, date, three rows of two).
        EXPECT_GT(paper.printed.size(), 9u);
        // The 8 header texts are dropped, so index 0 is the section's heading.
        return std::vector<std::string>(paper.printed.begin() + 8, paper.printed.end());
    }
    // These return references, so a test's changes stay in the data for every print that follows
    // in the same test.
    static OptionRecord& Options() { return Data().Radio.Settings.Options; }
    static AlertSettings& Alert() { return Data().Radio.Settings.Alert; }
    // The rows of a section's PDF page between its heading and its footer.
    static std::vector<std::string> PdfRows(const PdfDocument& doc, const std::string& heading) {
        std::vector<std::string> lines = doc.LineTexts(1);
        const auto at = std::find(lines.begin(), lines.end(), heading);
        // No rows are returned when the heading is missing or the page has fewer than two lines.
        if (at == lines.end() || lines.size() < 2) return {};
        // The last line of the page is the footer, so it is left out.
        return std::vector<std::string>(at + 1, lines.end() - 1);
    }
};

TEST_F(SettingsSectionsTest, OptionSectionPrintsItsTwentyTwoRows) {
    const PdfDocument doc = PrintItems({3});
    ASSERT_EQ(doc.Pages.size(), 1u);
    const std::vector<std::string> rows = PdfRows(doc, GetLangText(1701));
    ASSERT_EQ(rows.size(), 22u);
    // rfind(text, 0) == 0 means the row starts with that label and a value follows it.
    EXPECT_EQ(rows[0].rfind(GetLangText(1739), 0), 0u) << rows[0];
    EXPECT_EQ(rows[1].rfind(GetLangText(1702), 0), 0u) << rows[1];
    // Rows 15 to 19 are labels of lists the dialog never fills.
    for (int id = 1720; id <= 1724; ++id) EXPECT_EQ(rows[static_cast<std::size_t>(14 + id - 1720)], GetLangText(id));
    // Rows 19 to 21 start with labels 1731 to 1733 and end in an ON or OFF value.
    for (int k = 0; k < 3; ++k) {
        const std::string& row = rows[static_cast<std::size_t>(19 + k)];
        EXPECT_EQ(row.rfind(GetLangText(1731 + k), 0), 0u) << row;
        EXPECT_TRUE(row.ends_with(" ON") || row.ends_with(" OFF")) << row;
    }
    ExpectAllTextOnPage(doc);
}

TEST_F(SettingsSectionsTest, PowerOnMessageBoxesJoinWithABlankForEachEmptyBox) {
    struct Case {
        const char* stored;
        std::size_t bytes;
        const char* printed;
    };
    // The seven boxes are filled with blanks before each copy. "Hi\0" leaves 'H', 'i', a NUL and
    // four blanks, which prints as "Hi" and five blanks, so the NUL box prints as a blank. A lone
    // NUL gives seven blanks.
    const Case cases[] = {{"Hi\0", 3, "Hi     "}, {"RADIO07", 7, "RADIO07"}, {"\0", 1, "       "}};
    for (const Case& c : cases) {
        Options().PowerOnMessage.fill(' ');
        std::memcpy(Options().PowerOnMessage.data(), c.stored, c.bytes);
        const std::vector<std::string> texts = SectionTexts(3);
        ASSERT_GE(texts.size(), 3u);
        // The section heading is printed with two CRLFs after it, as a single text.
        EXPECT_EQ(texts[0], GetLangText(1701) + "\r\n\r\n");
        EXPECT_EQ(texts[1], GetLangText(1739));
        EXPECT_EQ(texts[2], c.printed) << c.stored;
    }
}

TEST_F(SettingsSectionsTest, DisplayModeOneIsFollowedByItsSubChoice) {
    for (int mode : {0, 1, 2}) {
        Options().Opt1702 = static_cast<std::int16_t>(mode);
        Options().Opt1702Sub = 1;
        const std::vector<std::string> texts = SectionTexts(3);
        ASSERT_GE(texts.size(), 5u);
        EXPECT_EQ(texts[3], GetLangText(1702));
        const std::string& value = texts[4];
        EXPECT_FALSE(value.empty()) << mode;
        // The sub-choice is appended without a separator only for mode 1.
        if (mode == 1) {
            Options().Opt1702Sub = 0;
            // For mode 1, changing only the sub-choice changes the value but keeps its first three
            // bytes.
            const std::string other = SectionTexts(3)[4];
            EXPECT_NE(other, value);
            EXPECT_EQ(other.substr(0, 3), value.substr(0, 3));
        }
    }
    Options().Opt1702 = 0;
    const std::string zero = SectionTexts(3)[4];
    Options().Opt1702Sub = 0;
    // For mode 0, the sub-choice has no effect on the printed value.
    EXPECT_EQ(SectionTexts(3)[4], zero);
}

TEST_F(SettingsSectionsTest, AlertSectionPrintsThirteenLinesWithTheLoneWorkerRows) {
    for (int autoDetect : {0, 1}) {
        Alert().AutoDetect = static_cast<std::uint8_t>(autoDetect);
        // Item 9 prints the alert section.
        const PdfDocument doc = PrintItems({9});
        const std::vector<std::string> rows = PdfRows(doc, GetLangText(2600));
        ASSERT_EQ(rows.size(), 13u);
        // i runs from 0 to 9 and skips 7, so rows 0 to 8 carry labels 2602 to 2611 without 2609.
        for (int i = 0, r = 0; i <= 9; ++i) {
            if (i == 7) continue;
            EXPECT_EQ(rows[static_cast<std::size_t>(r++)].rfind(GetLangText(2602 + i), 0), 0u) << i;
        }
        EXPECT_EQ(rows[9], GetLangText(2612));
        // The row for label 2613 prints ON or OFF following AutoDetect.
        EXPECT_EQ(rows[10], GetLangText(2613) + (autoDetect ? " ON" : " OFF"));
        EXPECT_EQ(rows[11].rfind(GetLangText(2614), 0), 0u);
        EXPECT_EQ(rows[12].rfind(GetLangText(2615), 0), 0u);
        // Labels at 10 % (lone-worker ones at 15 %), values at 45 % (50 %).
        const PdfLine* first = doc.FindLine(1, rows[0]);
        ASSERT_NE(first, nullptr);
        EXPECT_NEAR(XPercent(first->Words.front()), 10, 0.5);
        const PdfLine* lone = doc.FindLine(1, rows[10]);
        ASSERT_NE(lone, nullptr);
        EXPECT_NEAR(XPercent(lone->Words.front()), 15, 0.5);
        EXPECT_NEAR(XPercent(lone->Words.back()), 50, 0.5);
    }
}

TEST_F(SettingsSectionsTest, DtmfSectionPrintsItsThirtyTwoRows) {
    DtmfSettings& dtmf = Data().Radio.Settings.Dtmf;
    // M1 gets "123A" with length 4, and M16 gets "9". M4 is reset to an empty code, and the own ID
    // is "321".
    dtmf.Codes[0].Code.fill(' ');
    std::memcpy(dtmf.Codes[0].Code.data(), "123A", 4);
    dtmf.Codes[0].Length = 4;
    dtmf.Codes[15].Code.fill(' ');
    std::memcpy(dtmf.Codes[15].Code.data(), "9", 1);
    dtmf.Codes[15].Length = 1;
    dtmf.Codes[3] = DtmfCode{};
    std::memcpy(dtmf.OwnId.data(), "321", 3);
    for (int side : {0, 1}) {
        dtmf.SideTone = static_cast<std::int16_t>(side);
        const PdfDocument doc = PrintItems({4});
        const std::vector<std::string> rows = PdfRows(doc, "DTMF");
        ASSERT_EQ(rows.size(), 32u);
        EXPECT_EQ(rows[0].rfind(GetLangText(1740), 0), 0u) << rows[0];
        EXPECT_EQ(rows[1].rfind(GetLangText(1741), 0), 0u) << rows[1];
        // The own-ID row is its label, a blank, then the ID.
        EXPECT_EQ(rows[2], GetLangText(3002) + " 321");
        // Rows 3 to 10 start with labels 1604 to 1611.
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(rows[static_cast<std::size_t>(3 + i)].rfind(GetLangText(1604 + i), 0), 0u) << i;
        EXPECT_EQ(rows[11], GetLangText(1612) + (side ? " ON" : " OFF"));
        // The code memories M1 to M16: an empty one prints its label only.
        EXPECT_EQ(rows[12], "M1 123A");
        EXPECT_EQ(rows[15], "M4");
        EXPECT_EQ(rows[27], "M16 9");
        const char* specials[] = {"PTT-ID BOT", "PTT-ID EOT"};
        // Rows 12 to 27 are M1 to M16, so the PTT-ID rows come at 28 and 29.
        for (int i = 0; i < 2; ++i) EXPECT_EQ(rows[static_cast<std::size_t>(28 + i)].rfind(specials[i], 0), 0u);
        // Labels at 10 %, code memories at 35 %, the options at 50 %.
        const PdfLine* m1 = doc.FindLine(1, "M1 123A");
        ASSERT_NE(m1, nullptr);
        EXPECT_NEAR(XPercent(m1->Words[0]), 10, 0.5);
        EXPECT_NEAR(XPercent(m1->Words[1]), 35, 0.5);
        const PdfLine* own = doc.FindLine(1, rows[2]);
        ASSERT_NE(own, nullptr);
        EXPECT_NEAR(XPercent(own->Words.back()), 50, 0.5);
        ExpectAllTextOnPage(doc);
    }
}

TEST_F(SettingsSectionsTest, HiddenLoadLeavesTheDataAsItWas) {
    // A full copy of the radio data, to compare against once the three sections are printed.
    const RadioData before = Data().Radio;
    const PdfDocument doc = PrintItems({3, 4, 9});
    // Each of the three sections prints on a page of its own.
    EXPECT_EQ(doc.Pages.size(), 3u);
    EXPECT_EQ(PrintState().PrintOk, -1);
    // Loading the dialogs hidden to print them must leave every setting as it was and raise no
    // message.
    EXPECT_TRUE(Data().Radio == before);
    EXPECT_TRUE(services_.messages.asked.empty());
}

}  // namespace
}  // namespace k26::test
