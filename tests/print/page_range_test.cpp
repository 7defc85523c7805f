// The print dialog's page range: the report is laid out whole, only the
// pages in the range go on paper, and they keep their numbers in the whole
// report.
#include <QFile>

#include "core/print/print_texts.h"
#include "core/texts/lang_text.h"
#include "core/texts/message_tables.h"
#include "print/print_report.h"
#include "print_fixture.h"

namespace k26::test {
namespace {

class PageRangeTest : public PrintTest {
protected:
    // A page's lines without the header's date line, which tells the time.
    static std::vector<std::string> PageTexts(const PdfDocument& doc, int page) {
        std::vector<std::string> lines = doc.LineTexts(page);
        if (lines.size() > 1) lines.erase(lines.begin() + 1);
        return lines;
    }
    PdfDocument PrintRange(int from, int to) {
        dialogs_.fromPage = from;
        dialogs_.toPage = to;
        return PrintItems(kAllItems);
    }
};

TEST_F(PageRangeTest, OnlyThePagesInTheRangeGoOnPaperWithTheirNumbers) {
    FillAllChannels();
    for (int language : {1, 2}) {
        SCOPED_TRACE(language);
        UseLanguage(language);
        const PdfDocument whole = PrintRange(0, 0);
        const int pages = static_cast<int>(whole.Pages.size());
        ASSERT_GT(pages, 45);
        struct Case {
            int from, to, first, last;  // the range asked; the pages printed
        };
        const Case cases[] = {
            {2, 3, 2, 3},                  // within the channel section
            {1, 1, 1, 1},                  // the first page alone
            {41, 43, 41, 43},              // the last channel page and the next sections
            {pages, pages + 5, pages, pages},  // a range running past the end
            {1, pages, 1, pages},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
            const PdfDocument doc = PrintRange(c.from, c.to);
            ASSERT_EQ(PrintState().PrintOk, -1);
            EXPECT_TRUE(services_.messages.asked.empty());
            EXPECT_EQ(ReadPdfInfo(pdf_).Pages, c.last - c.first + 1);
            ASSERT_EQ(static_cast<int>(doc.Pages.size()), c.last - c.first + 1);
            for (int p = c.first; p <= c.last; ++p) {
                const std::vector<std::string> lines = PageTexts(doc, p - c.first + 1);
                ASSERT_FALSE(lines.empty());
                EXPECT_EQ(lines.back(), "- " + std::to_string(p) + " -");
                EXPECT_EQ(lines, PageTexts(whole, p)) << "page " << p;
            }
        }
    }
}

TEST_F(PageRangeTest, FromTwoToThreeOfTheWholeReport) {
    const PdfDocument doc = PrintRange(2, 3);
    ASSERT_EQ(PrintState().PrintOk, -1);
    ASSERT_EQ(doc.Pages.size(), 2u);
    EXPECT_EQ(doc.LineTexts(1).back(), "- 2 -");
    EXPECT_EQ(doc.LineTexts(2).back(), "- 3 -");
    // The default data's report: channels on page 1, the options on page
    // 2, DTMF on page 3, each under the page header.
    for (int p : {1, 2}) EXPECT_NE(doc.FindLine(p, "K_26 Radio Programming Information"), nullptr) << p;
    EXPECT_NE(doc.FindLine(1, GetLangText(1701)), nullptr);
    EXPECT_NE(doc.FindLine(2, "DTMF"), nullptr);
    EXPECT_EQ(doc.FindLine(1, GetLangText(3009)), nullptr);
}

// A range that holds no page of the report puts nothing on paper: the job
// is reported as not printed and an existing file at the place is left as
// it was.
TEST_F(PageRangeTest, ARangeOutsideTheReportPrintsNothingAndSaysSo) {
    QFile existing(QString::fromStdString(pdf_.string()));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("keep");
    existing.close();
    PrintRange(40, 50);
    EXPECT_EQ(PrintState().PrintOk, 0);
    EXPECT_EQ(services_.messages.texts(), QStringList{"The report could not be printed."});
    ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
    EXPECT_EQ(existing.readAll(), QByteArray("keep"));
}

}  // namespace
}  // namespace k26::test
