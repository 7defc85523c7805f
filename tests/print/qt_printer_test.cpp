// The printer object over QPrinter: lines, pages, the end and the abort of
// a document, read back from the PDF it writes.
#include <QFile>
#include <QPrinter>

#include <filesystem>
#include <set>
#include <string>

#include "file_entries.h"
#include "print/qt_printer.h"
#include "print_fixture.h"

namespace k26::test {
namespace {

class QtPrinterTest : public PrintTest {
protected:
    QtPrinterTest() {
        // Every test starts from an A4 PDF written to `pdf_`; a test that needs another name or
        // paper size sets it on `printer_` before it builds a `QtPrinterObject`.
        printer_.setOutputFormat(QPrinter::PdfFormat);
        printer_.setOutputFileName(QString::fromStdString(pdf_.string()));
        printer_.setPageSize(QPageSize(QPageSize::A4));
    }
    // Only the name is checked, so a file that was already there before the test counts as
    // existing too.
    bool PdfExists() const { return QFile::exists(QString::fromStdString(pdf_.string())); }
    QPrinter printer_{QPrinter::HighResolution};
};

TEST_F(QtPrinterTest, PrintEndsItsLineAndCrLfStartsAnother) {
    QtPrinterObject p(printer_);
    p.SetFontSize(10);
    // At 20 twips a point, 12 points comes to 240 twips, well inside the 150 to 400 bounds.
    const double line = p.LineHeight();
    ASSERT_GT(line, 150);  // about 12 points for a 10-point font
    ASSERT_LT(line, 400);
    p.SetCurrentX(3000);
    // Print ends its own line: X goes back to 0 and Y moves down one line, even though X started
    // at 3000.
    p.Print("first");
    EXPECT_DOUBLE_EQ(p.CurrentX(), 0);
    EXPECT_NEAR(p.CurrentY(), line, 0.001);
    p.Print("second\r\nthird\r\n");
    EXPECT_NEAR(p.CurrentY(), 4 * line, 0.001);
    p.Print("fifth");
    p.EndDoc();
    const PdfDocument doc = ReadPdf(pdf_);
    ASSERT_EQ(doc.Pages.size(), 1u);
    EXPECT_EQ(doc.LineTexts(1), (std::vector<std::string>{"first", "second", "third", "fifth"}));
    const auto& lines = doc.Pages[0].Lines;
    // third and fifth are one empty line apart, first and second none.
    EXPECT_NEAR(lines[3].Y - lines[2].Y, 2 * (lines[1].Y - lines[0].Y), 0.5);
    // The first word's X, as a percent of the printable width, is turned back into twips; it must
    // still match the 3000 that was set.
    EXPECT_NEAR(XPercent(lines[0].Words[0]) / 100 * p.ScaleWidth(), 3000, 30);
}

TEST_F(QtPrinterTest, TextWidthGrowsWithTheTextAndTheFontSize) {
    QtPrinterObject p(printer_);
    p.SetFontSize(10);
    const double narrow = p.TextWidth("MMMM");
    EXPECT_GT(narrow, 0);
    // Doubling the text doubles its width, within 1 twip.
    EXPECT_NEAR(p.TextWidth("MMMMMMMM"), 2 * narrow, 1);
    p.SetFontSize(25);
    // 25 points is 2.5 times 10 points, so the width scales by the same factor, within 10 %.
    EXPECT_NEAR(p.TextWidth("MMMM"), 2.5 * narrow, narrow * 0.1);
    EXPECT_DOUBLE_EQ(p.TextWidth(""), 0);
}

TEST_F(QtPrinterTest, PagesCountAndANewPageAtTheEndAddsNone) {
    struct Case {
        int pagesPrinted;
        bool newPageAtEnd;
    };
    // With {1, true}, a NewPage after the only page must still give a one-page PDF. With {2,
    // false}, no NewPage follows the last page.
    for (const Case c : {Case{1, true}, Case{3, true}, Case{2, false}}) {
        {
            // The object lives in an inner scope, so it is destroyed before the PDF is read back.
            QtPrinterObject p(printer_);
            for (int page = 1; page <= c.pagesPrinted; ++page) {
                EXPECT_EQ(p.Page(), page);
                p.SetCurrentY(1000);
                p.Print("page " + std::to_string(page));
                // Each Print moves Y down exactly one line from the 1000 that was set.
                EXPECT_DOUBLE_EQ(p.CurrentY(), 1000 + p.LineHeight());
                if (page < c.pagesPrinted || c.newPageAtEnd) {
                    p.NewPage();
                    EXPECT_DOUBLE_EQ(p.CurrentY(), 0);
                }
            }
            p.EndDoc();
        }
        const PdfDocument doc = ReadPdf(pdf_);
        ASSERT_EQ(doc.Pages.size(), static_cast<std::size_t>(c.pagesPrinted));
        for (int page = 1; page <= c.pagesPrinted; ++page)
            EXPECT_EQ(doc.LineTexts(page), std::vector<std::string>{"page " + std::to_string(page)});
    }
}

TEST_F(QtPrinterTest, PageSizeIsThePrintablePageInTwips) {
    // Full paper widths in twips: 8.5 inches × 1440 gives 12240 for Letter, and 210 mm gives about
    // 11906 for A4.
    const std::pair<QPageSize::PageSizeId, double> papers[] = {{QPageSize::A4, 11906}, {QPageSize::Letter, 12240}};
    for (const auto& [paper, paperWidth] : papers) {
        printer_.setPageSize(QPageSize(paper));
        QtPrinterObject p(printer_);
        // The printable rectangle in points, times 20, is what ScaleWidth and ScaleHeight must
        // report.
        const QRectF printable = printer_.pageRect(QPrinter::Point);
        EXPECT_NEAR(p.ScaleWidth(), printable.width() * 20, 1);
        EXPECT_NEAR(p.ScaleHeight(), printable.height() * 20, 1);
        EXPECT_LE(p.ScaleWidth(), paperWidth + 1);
    }
}

TEST_F(QtPrinterTest, AbortDropsThePartlyWrittenFile) {
    {
        QtPrinterObject p(printer_);
        p.Print("begun");
        p.NewPage();
        p.Print("second page");
        EXPECT_TRUE(p.Begun());
        // The document is begun and has two pages, yet Abort leaves no file behind.
        p.Abort();
    }
    EXPECT_FALSE(PdfExists());
    // A document dropped without its end is aborted as well.
    {
        QtPrinterObject p(printer_);
        p.Print("begun");
    }
    EXPECT_FALSE(PdfExists());
}

// The file written here stands in for an earlier report that must survive.
TEST_F(QtPrinterTest, AbortBeforeAnyPrintLeavesAnExistingFileAlone) {
    QFile existing(QString::fromStdString(pdf_.string()));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("keep");
    existing.close();
    {
        QtPrinterObject p(printer_);
        // Nothing was printed, so no document was begun, and Abort must not remove the file.
        p.Abort();
    }
    EXPECT_TRUE(PdfExists());
}

TEST_F(QtPrinterTest, PrinterThatCannotOpenThrowsOnTheFirstPrint) {
    // The "missing" folder is never created, so the output file cannot be opened.
    printer_.setOutputFileName(QString::fromStdString((configDir_ / "missing" / "x.pdf").string()));
    QtPrinterObject p(printer_);
    EXPECT_THROW(p.Print("text"), PrintError);
    // A failed open leaves the object not begun.
    EXPECT_FALSE(p.Begun());
}

// While the report is rendered, nothing is made beside the file it goes
// into, so that a job killed then leaves the folder as it was; the file
// comes once the report is whole.
TEST_F(QtPrinterTest, NothingIsMadeBesideTheReportsFileWhileTheReportIsRendered) {
    const std::filesystem::path folder = configDir_ / "reports";
    for (const bool earlier : {false, true}) {
        SCOPED_TRACE(earlier ? "over an earlier file" : "a new name");
        // The folder is rebuilt on each pass, so `before` holds only what that pass wrote.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        const std::filesystem::path name = folder / "report.pdf";
        if (earlier) WriteBytes(name, "earlier");
        const auto before = Entries(folder);
        printer_.setOutputFileName(QString::fromStdString(name.string()));
        QtPrinterObject p(printer_);
        p.Print("first page");
        ASSERT_TRUE(p.Begun());
        // After the first page is begun, the folder must still list exactly what it held before,
        // including the earlier file when there is one.
        EXPECT_EQ(Entries(folder), before);
        p.NewPage();
        p.Print("second page");
        EXPECT_EQ(Entries(folder), before);
        p.EndDoc();
        // Once the document ends, only report.pdf is in the folder, and it holds both pages.
        EXPECT_EQ(Entries(folder).size(), 1u);
        EXPECT_EQ(ReadPdfInfo(name).Pages, 2);
    }
}

}  // namespace
}  // namespace k26::test
