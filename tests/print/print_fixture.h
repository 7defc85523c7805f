#pragma once
// Print tests: a fresh program with the built language files and template,
// the default data set, the print texts, and scripted printer dialogs that
// send the report to a PDF file of the test's own, read back with
// `pdftotext -bbox`.
#include <QPageSize>
#include <QString>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "print/print_report.h"
#include "print/printer_dialogs.h"
#include "support/other_user.h"
#include "support/qt/ui_test_fixture.h"

class QPrinter;

namespace k26::test {

// One word of the PDF, positions in points from the page's top left.
struct PdfWord {
    int Page = 0;  // 1 for the first
    double XMin = 0, YMin = 0, XMax = 0, YMax = 0;
    std::string Text;
};

// The words on one line of a page, left to right.
struct PdfLine {
    int Page = 0;
    double Top = 0, Y = 0;  // the box of its tallest word
    std::vector<PdfWord> Words;
    std::string Text() const;  // the words joined by one blank
};

struct PdfPage {
    double Width = 0, Height = 0;  // points
    std::vector<PdfLine> Lines;    // top to bottom
};

struct PdfDocument {
    std::vector<PdfPage> Pages;
    std::vector<PdfWord> Words;
    // Every line text of page p (1-based).
    std::vector<std::string> LineTexts(int page) const;
    // The first line of page p whose text starts with `prefix`; nullptr.
    const PdfLine* FindLine(int page, const std::string& prefix) const;
    // How many lines of the whole document start with `prefix`.
    int CountLines(const std::string& prefix) const;
};

// Reads a PDF file; an empty document when it cannot be read.
PdfDocument ReadPdf(const std::filesystem::path& file);

// What `pdfinfo` says of a file: whether it reads it, and its page count.
struct PdfInfo {
    bool Readable = false;
    int Pages = 0;
};
PdfInfo ReadPdfInfo(const std::filesystem::path& file);

// The items of a whole report: every section, the channel list once.
inline const std::vector<int> kAllItems = {kPrintChannels, kPrintOptions,   kPrintDtmf,     kPrintTwoTone,
                                           kPrintFiveTone, kPrintCommBook, kPrintEmbedded, kPrintAlarm};

class ScriptedPrinterDialogs : public PrinterDialogService {
public:
    using Action = std::function<void(QPrinter&)>;
    void PageSetup(QPrinter& printer) override;
    bool PrintSetup(QPrinter& printer) override;

    // The print dialog's answers in order (true = confirmed); with none left
    // it confirms. A confirmed dialog sends the report to `pdfPath` as PDF,
    // all pages, or pages `fromPage` to `toPage` when they are set.
    std::deque<bool> printAnswers;
    int fromPage = 0;
    int toPage = 0;
    // What the user does in the set-up dialog.
    std::deque<Action> setupActions;
    std::filesystem::path pdfPath;
    int printShown = 0;
    int setupShown = 0;
};

class PrintTest : public UiTest {
protected:
    PrintTest();
    ~PrintTest() override;

    // The report of `items` (report item numbers) through the driver, on
    // the given paper; the PDF read back.
    PdfDocument PrintItems(const std::vector<int>& items, QPageSize::PageSizeId paper = QPageSize::A4);
    // A job of `items` to `file` through the driver, the printer as it
    // stands, with no message asked before it.
    void PrintReportTo(const std::filesystem::path& file, const std::vector<int>& items);
    // The same as `user`, in a child process, the system's temporary folder
    // `temporary`: what the job said (PrintOk, then each message on a line
    // of its own). The user reaches `temporary` and the folders `reached`
    // also where the test's own temporary folder is closed to others.
    // Nothing, and `failure` saying why, where the child could not run it
    // (see RunAsUser).
    std::optional<std::string> PrintReportAsUser(const OtherUser& user, const std::filesystem::path& file,
                                                 const std::vector<int>& items,
                                                 const std::filesystem::path& temporary, std::string& failure,
                                                 std::vector<std::filesystem::path> reached = {});
    // The last job failed and said so with the one message, naming `file`
    // and `why` (as the current language says it), and the next job's
    // printer still prints to `file`.
    void ExpectFailureReported(const std::filesystem::path& file, const std::string& why);
    // Sets the program printer's paper.
    static void SetPaper(QPageSize::PageSizeId paper);

    // Appends a used channel with that id to the working table.
    static void PutChannel(int id, const char* rx = "014550000");
    // Channels 1..200 and PA, PB, VFO (203 slots), in a shuffled slot order.
    static void FillAllChannels();

    std::filesystem::path pdf_;
    ScriptedPrinterDialogs dialogs_;
};

// The message of a job to `file` that failed for `why`, in the current
// language.
std::string FailedToPrintTo(const std::filesystem::path& file, const std::string& why);
// `english` or `chinese`, as the current language is.
std::string InLanguage(const std::string& english, const std::string& chinese);
// `why` the system refused the temporary folder `folder`.
std::string InTemporaryFolder(const std::string& why, const std::filesystem::path& folder);
// The two reasons of a full disk: the output's, and the temporary folder
// `folder`'s.
std::string NoSpace();
std::string NoSpaceInTemporaryFolder(const std::filesystem::path& folder);

// Where a word starts, as a percentage of the printable page's width
// (the report's own unit of horizontal place).
double XPercent(const PdfWord& word);
// The middle of a line, as a percentage of the printable width.
double MidPercent(const PdfLine& line);

// Expect every word of the document inside its page and above the footer
// line (the footers themselves excepted).
void ExpectAllTextOnPage(const PdfDocument& doc);
// Expect no word of the document to overlap another, and none to reach
// past the printable width of the program printer's page.
void ExpectNoTextOverlapsOrLeavesThePaper(const PdfDocument& doc);

}  // namespace k26::test
