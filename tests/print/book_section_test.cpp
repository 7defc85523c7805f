// The communication-book section, and sections following one another.
#include "core/print/print_texts.h"
#include "core/state/data_state.h"
#include "print/print_report.h"
#include "print_fixture.h"

namespace k26::test {
namespace {

class BookSectionTest : public PrintTest {};

// Blank entries still print their numbers in fifty rows of three columns: entries k, k+50 and
// k+100. The third column runs only up to 127, so row 27 reads "27 77 127" and row 28 reads "28
// 78".
TEST_F(BookSectionTest, EmptyBookPrintsHeadsAndFiftyLinesOfNumbers) {
    // Resets every entry, so no call ID or name prints beside the numbers.
    for (auto& e : Data().Radio.CommBook) e = CommBookEntry{};
    const PdfDocument doc = PrintItems({7});
    ASSERT_EQ(doc.Pages.size(), 1u);
    const std::vector<std::string> lines = doc.LineTexts(1);
    const auto heads = std::find(lines.begin(), lines.end(),
                                 "No. Call ID Name No. Call ID Name No. Call ID Name");
    ASSERT_NE(heads, lines.end());
    ASSERT_NE(std::find(lines.begin(), lines.end(), "Communication Book"), lines.end());
    // From the heads on, the head line, fifty rows and the footer make 52 lines.
    ASSERT_GE(lines.end() - heads, 52);
    for (int k = 0; k < 50; ++k) {
        std::string expected = std::to_string(k) + " " + std::to_string(k + 50);
        if (k + 100 <= 127) expected += " " + std::to_string(k + 100);
        EXPECT_EQ(heads[1 + k], expected) << "line " << k;
    }
    EXPECT_EQ(heads[51], "- 1 -");
    ExpectAllTextOnPage(doc);
}

TEST_F(BookSectionTest, ColumnsStandAtTheirFractions) {
    CommBook& book = Data().Radio.CommBook;
    // A '\0' ends each fixed-width field, so this entry prints as "12" and "ALPHA". Entry 77 fills
    // all five places of its call ID with no terminator.
    book[27].CallId = {'1', '2', '\0', ' ', ' '};
    book[27].Name = {'A', 'L', 'P', 'H', 'A', '\0', ' '};
    book[77].CallId = {'7', '7', '7', '7', '7'};
    book[77].Name = {'B', 'R', 'A', 'V', 'O', '\0', ' '};
    book[127].CallId = {'0', '0', '1', '2', '7'};
    book[127].Name = {'L', 'A', 'S', 'T', '\0', ' ', ' '};
    const PdfDocument doc = PrintItems({7});
    const PdfLine* line = doc.FindLine(1, "27 12 ALPHA");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->Text(), "27 12 ALPHA 77 77777 BRAVO 127 00127 LAST");
    // These are the number, call ID and name of each of the three columns. The columns begin 28
    // percent of the width apart, at 10, 38 and 66.
    const double places[] = {10, 18, 28, 38, 46, 56, 66, 74, 84};
    ASSERT_EQ(line->Words.size(), 9u);
    for (std::size_t i = 0; i < 9; ++i) EXPECT_NEAR(XPercent(line->Words[i]), places[i], 0.5) << i;
    const PdfLine* heads = doc.FindLine(1, "No. Call ID");
    ASSERT_NE(heads, nullptr);
    ASSERT_EQ(heads->Words.size(), 12u);  // "No." "Call" "ID" "Name", three times
    EXPECT_NEAR(XPercent(heads->Words[4]), 38, 0.5);
    EXPECT_NEAR(XPercent(heads->Words[9]), 74, 0.5);
    EXPECT_NEAR(XPercent(heads->Words[11]), 84, 0.5);
}

// Language 2 changes the heading and the number head but leaves "Call ID Name" in English.
TEST_F(BookSectionTest, ChineseHeadingWithEnglishColumnHeads) {
    UseLanguage(2);
    const PdfDocument doc = PrintItems({7});
    const std::vector<std::string> lines = doc.LineTexts(1);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "通信簿"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "序号 Call ID Name 序号 Call ID Name 序号 Call ID Name"),
              lines.end());
}

// No line below the footer on any paper: a page too short for the book
// goes on with the heads again.
TEST_F(BookSectionTest, FitsItsPagesOnA4LetterAndA5) {
    for (const auto paper : {QPageSize::A4, QPageSize::Letter, QPageSize::A5}) {
        const PdfDocument doc = PrintItems({7}, paper);
        ASSERT_FALSE(doc.Pages.empty());
        ExpectAllTextOnPage(doc);
        // Each page repeats the column heads once, so counting the head lines counts the pages.
        EXPECT_EQ(doc.CountLines("No. Call ID Name"), static_cast<int>(doc.Pages.size()));
        // Every line once, none lost at a page break.
        for (int k = 0; k < 50; ++k) EXPECT_EQ(doc.CountLines(std::to_string(k) + " " + std::to_string(k + 50)), 1) << k;
        // A5 is too short for the whole book.
        if (paper == QPageSize::A5) {
            EXPECT_GE(doc.Pages.size(), 2u);
        }
    }
}

// Six channels fill two pages of the channel section, so the book, though ticked first, starts on
// page three. Every page carries the title.
TEST_F(BookSectionTest, EachSectionBeginsOnANewPageAndPagesCountAcrossSections) {
    Data().Radio.ChannelCount = 0;
    for (int id = 1; id <= 6; ++id) PutChannel(id);
    // Ticked out of order: the report keeps its own order of sections.
    const PdfDocument doc = PrintItems({7, 0});
    ASSERT_EQ(doc.Pages.size(), 3u);
    EXPECT_NE(doc.FindLine(1, "Channel Information"), nullptr);
    EXPECT_NE(doc.FindLine(2, "Channel Information"), nullptr);
    EXPECT_NE(doc.FindLine(3, "Communication Book"), nullptr);
    EXPECT_EQ(doc.FindLine(3, "Channel Information"), nullptr);
    for (int p = 1; p <= 3; ++p) EXPECT_NE(doc.FindLine(p, "K_26 Radio Programming Information"), nullptr) << p;
    ExpectAllTextOnPage(doc);
}

}  // namespace
}  // namespace k26::test
