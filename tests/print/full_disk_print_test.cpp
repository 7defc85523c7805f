// Printing to a PDF on a disk that fills: every job either comes out as a
// PDF that pdfinfo reads, or is reported with one message and leaves no
// file; and a failed job does not spoil the jobs after it, which keep the
// user's set-up. The file systems are real, small tmpfs mounts.
#include <QPrinter>
#include <filesystem>

#include "core/print/print_texts.h"
#include "core/state/data_state.h"
#include "core/texts/message_tables.h"
#include "print/print_report.h"
#include "print/qt_printer.h"
#include "print_fixture.h"
#include "support/image_data_sets.h"
#include "support/small_file_system.h"

namespace k26::test {
namespace {

namespace fs = std::filesystem;

enum class Outcome { Printed, Failed, Either };

class FullDiskPrintTest : public PrintTest {
protected:
    // The user's set-up: a paper, orientation and margins of their own.
    static void SetUpPrinter() {
        QPrinter& printer = ProgramPrinter();
        printer.setPageSize(QPageSize(QPageSize::Letter));
        printer.setPageOrientation(QPageLayout::Landscape);
        printer.setPageMargins(QMarginsF(15, 20, 25, 30), QPageLayout::Millimeter);
    }
    // The job came out as a whole PDF, or failed with one message (the disk
    // is full) and no file; which it was.
    bool ExpectPrintedOrReported(const fs::path& file) {
        const PdfInfo info = ReadPdfInfo(file);
        if (PrintState().PrintOk != 0) {
            EXPECT_TRUE(info.Readable) << "reported as printed, but pdfinfo cannot read it ("
                                       << (fs::exists(file) ? fs::file_size(file) : 0) << " bytes)";
            EXPECT_GE(info.Pages, 1);
            EXPECT_TRUE(services_.messages.asked.empty());
            return true;
        }
        EXPECT_EQ(services_.messages.texts(), QStringList{QString::fromStdString(FailedToPrintTo(file, NoSpace()))});
        EXPECT_FALSE(fs::exists(file)) << "the partial file stayed";
        return false;
    }
};

TEST_F(FullDiskPrintTest, EveryJobComesOutWholeOrIsReportedAndLeavesNoFile) {
    struct Job {
        const char* size;
        std::vector<int> items;
        int language;
        bool widestData;  // else the new data set
        Outcome expected;
        bool followed;  // by a job into a folder with room
    };
    const Job jobs[] = {
        {"8k", kAllItems, 1, false, Outcome::Failed, true},
        {"8k", kAllItems, 2, false, Outcome::Failed, false},
        {"8k", {8}, 1, false, Outcome::Either, true},
        {"8k", {4}, 2, false, Outcome::Either, true},
        {"64k", kAllItems, 1, false, Outcome::Printed, true},
        {"64k", kAllItems, 2, false, Outcome::Either, true},
        {"64k", kAllItems, 1, true, Outcome::Failed, true},
        {"64k", {0}, 2, true, Outcome::Failed, false},
        {"64k", {6, 7}, 1, true, Outcome::Either, true},
    };
    for (const Job& job : jobs) {
        SCOPED_TRACE(std::string(job.size) + ", " + std::to_string(job.items.size()) + " items, language " +
                     std::to_string(job.language) + (job.widestData ? ", widest data" : ", new data"));
        SmallFileSystem small(job.size);
        if (!small.Mounted()) GTEST_SKIP() << "mounting a tmpfs needs root";
        UseLanguage(job.language);
        if (job.widestData) Data() = MaxLegalDataSet();
        ResetProgramPrinter();
        SetUpPrinter();
        const QPageLayout layout = ProgramPrinter().pageLayout();

        const fs::path file = small.Path("report.pdf");
        PrintReportTo(file, job.items);
        const bool printed = ExpectPrintedOrReported(file);
        if (job.expected != Outcome::Either) {
            EXPECT_EQ(printed, job.expected == Outcome::Printed);
        }
        if (!printed) {
            EXPECT_TRUE(small.Files().empty());
            // A fresh printer with the user's set-up.
            EXPECT_TRUE(ProgramPrinter().pageLayout().isEquivalentTo(layout));
            EXPECT_EQ(ProgramPrinter().pageLayout().orientation(), QPageLayout::Landscape);
            EXPECT_EQ(ProgramPrinter().outputFileName().toStdString(), file.string());
        }
        if (!job.followed) continue;

        // The next job goes into a folder with room, over a PDF the user
        // agreed to overwrite: it comes out whole, on the same paper.
        const fs::path roomy = configDir_ / "roomy.pdf";
        std::filesystem::copy_file(K26_SOURCE_DIR "/README.md", roomy, fs::copy_options::overwrite_existing);
        PrintReportTo(roomy, job.items);
        EXPECT_EQ(PrintState().PrintOk, -1);
        EXPECT_TRUE(ExpectPrintedOrReported(roomy));
        const PdfDocument doc = ReadPdf(roomy);
        ASSERT_FALSE(doc.Pages.empty());
        EXPECT_NEAR(doc.Pages[0].Width, 792, 1);  // Letter, landscape
        EXPECT_NEAR(doc.Pages[0].Height, 612, 1);
        EXPECT_NE(doc.FindLine(1, InUiLanguage(PrintTexts().PrintTextTitle)), nullptr);
    }
}

// Without a full disk: a job that fails for another reason also leaves a
// fresh printer behind that keeps the set-up, and the next job prints.
TEST_F(FullDiskPrintTest, AFailedJobLeavesAFreshPrinterWithTheSameSetUp) {
    SetUpPrinter();
    // Each of these differs from a new printer's own (a PDF printer keeps
    // no duplex setting, so that one cannot show here).
    QPrinter& user = ProgramPrinter();
    user.setCopyCount(2);
    user.setFullPage(true);
    user.setCollateCopies(!user.collateCopies());
    user.setColorMode(QPrinter::GrayScale);
    user.setPageOrder(QPrinter::LastPageFirst);
    const bool collate = user.collateCopies();
    const QPrinter* before = &ProgramPrinter();
    const QPageLayout layout = ProgramPrinter().pageLayout();
    const fs::path missing = configDir_ / "no such folder" / "report.pdf";
    PrintReportTo(missing, {4});
    ASSERT_EQ(PrintState().PrintOk, 0);
    EXPECT_NE(&ProgramPrinter(), before);
    EXPECT_TRUE(ProgramPrinter().pageLayout().isEquivalentTo(layout));
    EXPECT_EQ(ProgramPrinter().outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(ProgramPrinter().outputFileName().toStdString(), missing.string());
    EXPECT_EQ(ProgramPrinter().copyCount(), 2);
    EXPECT_TRUE(ProgramPrinter().fullPage());
    EXPECT_EQ(ProgramPrinter().collateCopies(), collate);
    EXPECT_EQ(ProgramPrinter().colorMode(), QPrinter::GrayScale);
    EXPECT_EQ(ProgramPrinter().pageOrder(), QPrinter::LastPageFirst);
    // A completed job keeps its printer.
    PrintReportTo(pdf_, {4});
    ASSERT_EQ(PrintState().PrintOk, -1);
    const QPrinter* after = &ProgramPrinter();
    PrintReportTo(pdf_, {4});
    EXPECT_EQ(&ProgramPrinter(), after);
    EXPECT_TRUE(ReadPdfInfo(pdf_).Readable);
}

}  // namespace
}  // namespace k26::test
