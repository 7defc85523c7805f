#include "print/qt_printer.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPrinter>
#include <memory>

#include "print/report_file.h"

namespace k26 {
namespace {

std::unique_ptr<QPrinter>& PrinterSlot() {
    static std::unique_ptr<QPrinter> printer;
    return printer;
}

QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The user's set-up of `from` on `to`: the printer or the file first, as
// choosing them resets the paper, then the page layout and the rest.
void CopySetUp(const QPrinter& from, QPrinter& to) {
    if (from.outputFormat() == QPrinter::NativeFormat) to.setPrinterName(from.printerName());
    to.setOutputFileName(from.outputFileName());
    // A file name sets the format by its suffix; the format chosen wins.
    to.setOutputFormat(from.outputFormat());
    to.setPageLayout(from.pageLayout());
    to.setFullPage(from.fullPage());
    to.setCopyCount(from.copyCount());
    to.setCollateCopies(from.collateCopies());
    to.setColorMode(from.colorMode());
    to.setDuplex(from.duplex());
    to.setPageOrder(from.pageOrder());
}

// The engine failed. For a job to a file, whatever step met it, that is
// the temporary file's failure, told as such.
[[noreturn]] void EngineFailed(const char* what, const ReportFile* file) {
    if (file) throw PrintError(what, file->EngineFailure());
    throw PrintError(what);
}

}  // namespace

QPrinter& ProgramPrinter() {
    auto& slot = PrinterSlot();
    if (!slot) slot = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *slot;
}

void ResetProgramPrinter() { PrinterSlot().reset(); }

void RenewProgramPrinter() {
    auto& slot = PrinterSlot();
    if (!slot) return;
    auto fresh = std::make_unique<QPrinter>(QPrinter::HighResolution);
    CopySetUp(*slot, *fresh);
    slot = std::move(fresh);
}

QString DefaultPrinterFontFamily() {
    const QString cjk = QStringLiteral("WenQuanYi Micro Hei");
    if (QFontDatabase::hasFamily(cjk)) return cjk;
    return QGuiApplication::font().family();
}

QtPrinterObject::QtPrinterObject(QPrinter& printer) : printer_(printer) {
    font_.setFamily(DefaultPrinterFontFamily());
    font_.setPointSizeF(10);
    if (printer_.printRange() == QPrinter::PageRange) range_ = printer_.pageRanges();
}

QtPrinterObject::~QtPrinterObject() {
    if (begun_ && !ended_) Abort();
}

double QtPrinterObject::TwipsPerDeviceX() const { return 1440.0 / printer_.logicalDpiX(); }
double QtPrinterObject::TwipsPerDeviceY() const { return 1440.0 / printer_.logicalDpiY(); }

// A point is 20 twips.
double QtPrinterObject::ScaleWidth() const { return printer_.pageRect(QPrinter::Point).width() * 20.0; }
double QtPrinterObject::ScaleHeight() const { return printer_.pageRect(QPrinter::Point).height() * 20.0; }

void QtPrinterObject::SetFontSize(double points) { font_.setPointSizeF(points); }
void QtPrinterObject::SetFontBold(bool bold) { font_.setBold(bold); }

double QtPrinterObject::TextWidth(std::string_view utf8) const {
    return QFontMetricsF(font_, &printer_).horizontalAdvance(FromUtf8(utf8)) * TwipsPerDeviceX();
}

double QtPrinterObject::LineHeight() const { return QFontMetricsF(font_, &printer_).lineSpacing() * TwipsPerDeviceY(); }

double QtPrinterObject::Ascent() const { return QFontMetricsF(font_, &printer_).ascent() * TwipsPerDeviceY(); }

bool QtPrinterObject::OnPaper() const { return range_.isEmpty() || range_.contains(page_); }

void QtPrinterObject::EnsurePage() {
    if (!begun_) {
        // A job to a file goes through a file the program checks.
        if (!printer_.outputFileName().isEmpty()) file_ = std::make_unique<ReportFile>(printer_);
        if (!painter_.begin(&printer_)) {
            const std::unique_ptr<ReportFile> file = std::move(file_);
            EngineFailed("the printer could not start the document", file.get());
        }
        begun_ = true;
        paperPage_ = page_;
    }
    if (paperPage_ != page_) {
        if (!printer_.newPage()) EngineFailed("the printer could not start a page", file_.get());
        paperPage_ = page_;
    }
    if (printer_.printerState() == QPrinter::Error) EngineFailed("the printer reported an error", file_.get());
}

void QtPrinterObject::Print(std::string_view utf8) {
    const QString text = FromUtf8(utf8);
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    const double lineHeight = LineHeight();
    for (const QString& line : lines) {
        if (!line.isEmpty() && OnPaper()) {
            EnsurePage();
            painter_.setFont(font_);
            const QFontMetricsF metrics(font_, &printer_);
            // The position is the top of the line; Qt draws at the baseline.
            painter_.drawText(QPointF(x_ / TwipsPerDeviceX(), y_ / TwipsPerDeviceY() + metrics.ascent()), line);
        }
        x_ = 0;
        y_ += lineHeight;
    }
}

void QtPrinterObject::NewPage() {
    // The new page is begun on paper when something is printed on it.
    ++page_;
    x_ = 0;
    y_ = 0;
}

void QtPrinterObject::EndDoc() {
    if (!begun_) {
        // A range that holds no page of the report gives no document.
        if (!range_.isEmpty()) throw PrintError("no page of the report lies in the page range");
        // A document nothing was printed on still comes out, as one blank page.
        EnsurePage();
    }
    ended_ = true;
    const bool ended = painter_.end() && printer_.printerState() != QPrinter::Error;
    // Dropped on the way out, the file removes what the job made.
    const std::unique_ptr<ReportFile> file = std::move(file_);
    if (!ended) EngineFailed("the printer could not end the document", file.get());
    if (file) file->Commit();
}

void QtPrinterObject::Abort() {
    if (!begun_ || ended_) return;
    ended_ = true;
    printer_.abort();
    if (painter_.isActive()) painter_.end();
    file_.reset();
}

}  // namespace k26
