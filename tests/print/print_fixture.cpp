/*
 * Helpers for the print tests: each test's report goes through scripted printer dialogs into a
 * PDF, and `pdftotext -bbox` reads it back into pages, lines and words, while `pdfinfo` gives the
 * page count. The fixture's constructor resets the print state and installs `dialogs_` before any
 * job runs, so every `PrintReport` call writes to the path held in `dialogs_.pdfPath`. The message
 * builders follow the current UI language, and the layout checks measure words against the program
 * printer's printable rectangle in points, the same unit `pdftotext` reports.
 */
#include "print_fixture.h"

#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <random>

#include "core/channels/channel_table.h"
#include "core/data/new_data.h"
#include "core/frequency/band_text.h"
#include "core/print/print_texts.h"
#include "core/state/data_state.h"
#include "core/state/program_state.h"
#include "core/texts/message_tables.h"
#include "output_places.h"
#include "print/print_report.h"
#include "print/qt_printer.h"

namespace k26::test {

// A line with no words gives an empty string.
std::string PdfLine::Text() const {
    std::string text;
    for (const PdfWord& w : Words) {
        if (!text.empty()) text += ' ';
        text += w.Text;
    }
    return text;
}

std::vector<std::string> PdfDocument::LineTexts(int page) const {
    std::vector<std::string> texts;
    // A page outside 1..Pages.size() gives an empty list rather than failing.
    if (page < 1 || page > static_cast<int>(Pages.size())) return texts;
    for (const PdfLine& line : Pages[static_cast<std::size_t>(page - 1)].Lines) texts.push_back(line.Text());
    return texts;
}

const PdfLine* PdfDocument::FindLine(int page, const std::string& prefix) const {
    if (page < 1 || page > static_cast<int>(Pages.size())) return nullptr;
    for (const PdfLine& line : Pages[static_cast<std::size_t>(page - 1)].Lines)
        if (line.Text().rfind(prefix, 0) == 0) return &line;
    return nullptr;
}

int PdfDocument::CountLines(const std::string& prefix) const {
    int count = 0;
    for (const PdfPage& page : Pages)
        for (const PdfLine& line : page.Lines)
            if (line.Text().rfind(prefix, 0) == 0) ++count;
    return count;
}

PdfDocument ReadPdf(const std::filesystem::path& file) {
    PdfDocument doc;
    QProcess process;
    // The "-" argument sends the HTML to standard output instead of a file.
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-bbox"), QString::fromStdString(file.string()), QStringLiteral("-")});
    // A run that does not finish within 30 seconds, or that exits non-zero, yields the empty
    // document.
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return doc;
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    // One pattern with two alternatives: a page tag fills captures 1 and 2, and a word tag fills
    // captures 3 to 7. The attributes must appear in exactly this order.
    static const QRegularExpression tag(
        QStringLiteral(R"re(<page width="([\d.]+)" height="([\d.]+)">|<word xMin="([\d.]+)" yMin="([\d.]+)" )re"
                       R"re(xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    auto it = tag.globalMatch(html);
    while (it.hasNext()) {
        const auto m = it.next();
        if (!m.captured(1).isEmpty()) {
            doc.Pages.push_back(PdfPage{m.captured(1).toDouble(), m.captured(2).toDouble(), {}});
            continue;
        }
        // Words that come before any page tag belong to no page and are dropped.
        if (doc.Pages.empty()) continue;
        PdfWord w;
        // The count of pages seen so far makes the page number 1-based.
        w.Page = static_cast<int>(doc.Pages.size());
        w.XMin = m.captured(3).toDouble();
        w.YMin = m.captured(4).toDouble();
        w.XMax = m.captured(5).toDouble();
        w.YMax = m.captured(6).toDouble();
        // The word text arrives HTML-escaped, and the fragment turns entities such as &amp; back
        // into characters.
        w.Text = QTextDocumentFragment::fromHtml(m.captured(7)).toPlainText().toStdString();
        doc.Words.push_back(w);
    }
    // Lines: a word belongs to the line whose box holds its middle, so a
    // word printed smaller on the line's baseline joins it; the rows of the
    // report are a whole text line apart. A line's box is its tallest
    // word's.
    for (const PdfWord& w : doc.Words) {
        auto& lines = doc.Pages[static_cast<std::size_t>(w.Page - 1)].Lines;
        const double middle = (w.YMin + w.YMax) / 2;
        // The comparisons are strict, so a middle exactly on an edge starts a new line. For
        // example, with a line box of 100..112, a word spanning 103..109 (middle 106) joins it,
        // but a word spanning 112..124 (middle 118) starts a new line.
        auto line = std::find_if(lines.begin(), lines.end(),
                                 [middle](const PdfLine& l) { return middle > l.Top && middle < l.Y; });
        if (line == lines.end()) {
            lines.push_back(PdfLine{w.Page, w.YMin, w.YMax, {}});
            line = lines.end() - 1;
        } else if (w.YMax - w.YMin > line->Y - line->Top) {
            line->Top = w.YMin;
            line->Y = w.YMax;
        }
        line->Words.push_back(w);
    }
    for (PdfPage& page : doc.Pages) {
        // Lines are sorted by their bottom edge and words by their left edge. ExpectAllTextOnPage
        // takes the last line as the footer and MidPercent takes the first and last words, so both
        // depend on this order.
        std::sort(page.Lines.begin(), page.Lines.end(), [](const PdfLine& a, const PdfLine& b) { return a.Y < b.Y; });
        for (PdfLine& line : page.Lines)
            std::sort(line.Words.begin(), line.Words.end(),
                      [](const PdfWord& a, const PdfWord& b) { return a.XMin < b.XMin; });
    }
    return doc;
}

PdfInfo ReadPdfInfo(const std::filesystem::path& file) {
    PdfInfo info;
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {QString::fromStdString(file.string())});
    // The run must end normally with exit code 0. A crash therefore counts as unreadable, even if
    // it printed something.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return info;
    // The multiline option lets ^ and $ match at each line of the output. Readable is true only if
    // a "Pages:" line is found.
    static const QRegularExpression pages(QStringLiteral(R"(^Pages:\s+(\d+)$)"), QRegularExpression::MultilineOption);
    const auto m = pages.match(QString::fromUtf8(process.readAllStandardOutput()));
    info.Readable = m.hasMatch();
    info.Pages = m.hasMatch() ? m.captured(1).toInt() : 0;
    return info;
}

void ScriptedPrinterDialogs::PageSetup(QPrinter& printer) {
    // Each call is counted, even when no action is scripted. With no action left, the printer is
    // not changed.
    ++setupShown;
    if (setupActions.empty()) return;
    // The action is moved out before pop_front destroys the element.
    auto action = std::move(setupActions.front());
    setupActions.pop_front();
    action(printer);
}

bool ScriptedPrinterDialogs::PrintSetup(QPrinter& printer) {
    ++printShown;
    bool confirmed = true;
    if (!printAnswers.empty()) {
        confirmed = printAnswers.front();
        printAnswers.pop_front();
    }
    // A cancelled dialog leaves the printer exactly as it was.
    if (confirmed) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdfPath.string()));
        // A fromPage of 0 means no range was set, so all pages are printed.
        if (fromPage > 0) {
            printer.setPrintRange(QPrinter::PageRange);
            printer.setFromTo(fromPage, toPage);
        } else {
            printer.setPrintRange(QPrinter::AllPages);
        }
    }
    return confirmed;
}

PrintTest::PrintTest() {
    // The state is reset first so nothing carries over from an earlier test. The destructor resets
    // it again.
    ResetPrintState();
    Program().ProgramFolder = std::string(K26_BINARY_DIR) + "/bin/";
    InitPrintTexts();
    SetDefaultBand();
    NewData();
    pdf_ = configDir_ / "report.pdf";
    dialogs_.pdfPath = pdf_;
    // The service holds the address of `dialogs_`, which lives exactly as long as the fixture.
    SetPrinterDialogs(&dialogs_);
}

PrintTest::~PrintTest() { ResetPrintState(); }

void PrintTest::PrintReportTo(const std::filesystem::path& file, const std::vector<int>& items) {
    dialogs_.pdfPath = file;
    // The flags are cleared before the chosen items are set, so only `items` print. Each item is
    // used directly as an index.
    PrintState().PrintItemFlags = {};
    for (int item : items) PrintState().PrintItemFlags[static_cast<std::size_t>(item)] = 1;
    // Clearing the earlier messages means texts() afterwards holds only this job's messages.
    services_.messages.asked.clear();
    PrintReport();
}

std::optional<std::string> PrintTest::PrintReportAsUser(const OtherUser& user, const std::filesystem::path& file,
                                                    const std::vector<int>& items,
                                                    const std::filesystem::path& temporary, std::string& failure,
                                                    std::vector<std::filesystem::path> reached) {
    // `reached` is a copy, so adding `temporary` lets the child reach its temporary folder without
    // changing the caller's list.
    reached.push_back(temporary);
    return RunAsUser(
        user,
        [&] {
            // The temporary folder is swapped only for the lifetime of this object, which covers
            // the job.
            const TemporaryFolderAt during(temporary);
            PrintReportTo(file, items);
            // The result is PrintOk followed by one message per line, for example "0\nThe report
            // could not be printed to …".
            std::string said = std::to_string(PrintState().PrintOk);
            for (const QString& text : services_.messages.texts()) said += "\n" + text.toStdString();
            return said;
        },
        std::chrono::seconds(120), failure, reached);
}

std::string InLanguage(const std::string& english, const std::string& chinese) {
    return Program().UiLanguage == kUiLanguageChinese ? chinese : english;
}

// For example, file "/tmp/r.pdf" with why "No space left on device" gives "The report could not be
// printed to /tmp/r.pdf: No space left on device."
std::string FailedToPrintTo(const std::filesystem::path& file, const std::string& why) {
    return InLanguage("The report could not be printed to " + file.string() + ": " + why + ".",
                      "报表未能打印到 " + file.string() + "：" + why + "。");
}

std::string NoSpace() { return InLanguage("No space left on device", "设备上没有空间"); }

std::string InTemporaryFolder(const std::string& why, const std::filesystem::path& folder) {
    return InLanguage(why + " (in the temporary folder " + folder.string() + ")",
                      why + "（临时文件夹 " + folder.string() + "）");
}

std::string NoSpaceInTemporaryFolder(const std::filesystem::path& folder) {
    return InTemporaryFolder(NoSpace(), folder);
}

void PrintTest::ExpectFailureReported(const std::filesystem::path& file, const std::string& why) {
    EXPECT_EQ(PrintState().PrintOk, 0);
    // The messages are joined with a separator, so two messages can never equal the single
    // expected text.
    EXPECT_EQ(services_.messages.texts().join(QStringLiteral("\n---\n")).toStdString(), FailedToPrintTo(file, why));
    EXPECT_EQ(ProgramPrinter().outputFileName().toStdString(), file.string());
}

void PrintTest::SetPaper(QPageSize::PageSizeId paper) { ProgramPrinter().setPageSize(QPageSize(paper)); }

PdfDocument PrintTest::PrintItems(const std::vector<int>& items, QPageSize::PageSizeId paper) {
    SetPaper(paper);
    PrintState().PrintItemFlags = {};
    for (int item : items) PrintState().PrintItemFlags[static_cast<std::size_t>(item)] = 1;
    // The job writes to `dialogs_.pdfPath`, and the result is read from `pdf_`.
    PrintReport();
    // For looking at the pages: K26_PRINT_KEEP=<folder> keeps a copy of each
    // report, named after its test.
    if (const char* keep = std::getenv("K26_PRINT_KEEP"); keep && *keep && std::filesystem::exists(pdf_)) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::error_code ec;
        std::filesystem::copy_file(pdf_, std::filesystem::path(keep) / (std::string(info->name()) + ".pdf"),
                                   std::filesystem::copy_options::overwrite_existing, ec);
    }
    return ReadPdf(pdf_);
}

void PrintTest::PutChannel(int id, const char* rx) {
    ChannelRecord ch = EmptyChannelRecord(static_cast<std::int16_t>(id));
    ch.Used = 1;
    // Exactly nine characters are copied, so `rx` must hold at least nine.
    for (std::size_t i = 0; i < 9; ++i) ch.RxFreq[i] = rx[i];
    for (std::size_t i = 0; i < 9; ++i) ch.TxOffset[i] = '0';
    DataState& d = Data();
    // The channel goes into the next free slot, and the count then grows by one.
    d.Channels[static_cast<std::size_t>(d.Radio.ChannelCount)] = ch;
    ++d.Radio.ChannelCount;
}

void PrintTest::FillAllChannels() {
    std::vector<int> ids;
    for (int id = 1; id <= 203; ++id) ids.push_back(id);
    // The fixed seed gives the same shuffled order on every run.
    std::mt19937 shuffle(26);
    std::shuffle(ids.begin(), ids.end(), shuffle);
    Data().Radio.ChannelCount = 0;
    for (int id : ids) PutChannel(id);
}

double XPercent(const PdfWord& word) {
    const QRectF printable = ProgramPrinter().pageRect(QPrinter::Point);
    // For example, with a printable left edge of 28 and a width of 539, a word starting at 82
    // gives (82 − 28) / 539 × 100 ≈ 10.0.
    return (word.XMin - printable.left()) / printable.width() * 100;
}

double MidPercent(const PdfLine& line) {
    const QRectF printable = ProgramPrinter().pageRect(QPrinter::Point);
    // The line must have at least one word. Its middle lies halfway between the first word's left
    // edge and the last word's right edge.
    const double mid = (line.Words.front().XMin + line.Words.back().XMax) / 2;
    return (mid - printable.left()) / printable.width() * 100;
}

void ExpectAllTextOnPage(const PdfDocument& doc) {
    const QRectF printable = ProgramPrinter().pageRect(QPrinter::Point);
    for (std::size_t p = 0; p < doc.Pages.size(); ++p) {
        const PdfPage& page = doc.Pages[p];
        // ASSERT here ends only this helper, not the whole test.
        ASSERT_FALSE(page.Lines.empty()) << "page " << p + 1 << " is empty";
        const PdfLine& footer = page.Lines.back();
        EXPECT_EQ(footer.Text(), "- " + std::to_string(p + 1) + " -") << "footer of page " << p + 1;
        // The footer may reach half a point past the printable bottom edge.
        for (const PdfWord& w : footer.Words) EXPECT_LE(w.YMax, printable.bottom() + 0.5) << "page " << p + 1;
        for (std::size_t l = 0; l + 1 < page.Lines.size(); ++l)
            for (const PdfWord& w : page.Lines[l].Words)
                EXPECT_LE(w.YMax, footer.Words.front().YMin)
                    << "'" << w.Text << "' runs into the footer of page " << p + 1;
    }
}

void ExpectNoTextOverlapsOrLeavesThePaper(const PdfDocument& doc) {
    const QRectF printable = ProgramPrinter().pageRect(QPrinter::Point);
    // Words of neighbouring lines touch; half a point either way is no
    // overlap.
    constexpr double kTouch = 0.5;
    std::vector<std::vector<const PdfWord*>> pages(doc.Pages.size());
    // The pointers point into doc.Words, so `doc` must outlive `pages`.
    for (const PdfWord& w : doc.Words) pages[static_cast<std::size_t>(w.Page - 1)].push_back(&w);
    for (const auto& words : pages) {
        for (std::size_t i = 0; i < words.size(); ++i) {
            const PdfWord& a = *words[i];
            EXPECT_LE(a.XMax, printable.right() + kTouch) << "'" << a.Text << "' leaves the paper on page " << a.Page;
            EXPECT_GE(a.XMin, printable.left() - kTouch) << "'" << a.Text << "' leaves the paper on page " << a.Page;
            for (std::size_t k = i + 1; k < words.size(); ++k) {
                const PdfWord& b = *words[k];
                const double across = std::min(a.XMax, b.XMax) - std::max(a.XMin, b.XMin);
                const double down = std::min(a.YMax, b.YMax) - std::max(a.YMin, b.YMin);
                // Two words overlap only if they share more than half a point both across and
                // down. For example, words spanning 10..20 and 19.8..30 overlap by only 0.2
                // across, so they pass.
                EXPECT_FALSE(across > kTouch && down > kTouch)
                    << "'" << a.Text << "' and '" << b.Text << "' overlap on page " << a.Page;
            }
        }
    }
}

}  // namespace k26::test
