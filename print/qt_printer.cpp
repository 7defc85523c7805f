#include "print/qt_printer.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPrinter>
#include <memory>

namespace k26 {
namespace {

std::unique_ptr<QPrinter>& PrinterSlot() {
    static std::unique_ptr<QPrinter> printer;
    return printer;
}

QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

QPrinter& ProgramPrinter() {
    auto& slot = PrinterSlot();
    if (!slot) slot = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *slot;
}

void ResetProgramPrinter() { PrinterSlot().reset(); }

QString DefaultPrinterFontFamily() {
    const QString cjk = QStringLiteral("WenQuanYi Micro Hei");
    if (QFontDatabase::hasFamily(cjk)) return cjk;
    return QGuiApplication::font().family();
}

QtPrinterObject::QtPrinterObject(QPrinter& printer) : printer_(printer) {
    font_.setFamily(DefaultPrinterFontFamily());
    font_.setPointSizeF(10);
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

void QtPrinterObject::EnsurePage() {
    if (!begun_) {
        if (!painter_.begin(&printer_)) throw PrintError("the printer could not start the document");
        begun_ = true;
        pagePending_ = false;
    }
    if (pagePending_) {
        if (!printer_.newPage()) throw PrintError("the printer could not start a page");
        pagePending_ = false;
    }
    if (printer_.printerState() == QPrinter::Error) throw PrintError("the printer reported an error");
}

void QtPrinterObject::Print(std::string_view utf8) {
    const QString text = FromUtf8(utf8);
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    const double lineHeight = LineHeight();
    for (const QString& line : lines) {
        if (!line.isEmpty()) {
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
    ++page_;
    pagePending_ = true;
    x_ = 0;
    y_ = 0;
}

void QtPrinterObject::EndDoc() {
    // A document nothing was printed on still comes out, as one blank page.
    if (!begun_) EnsurePage();
    ended_ = true;
    // A page begun on paper only when printed on: the pending one is dropped.
    pagePending_ = false;
    if (!painter_.end() || printer_.printerState() == QPrinter::Error) {
        if (!printer_.outputFileName().isEmpty()) QFile::remove(printer_.outputFileName());
        throw PrintError("the printer could not end the document");
    }
}

void QtPrinterObject::Abort() {
    if (!begun_ || ended_) return;
    ended_ = true;
    printer_.abort();
    if (painter_.isActive()) painter_.end();
    if (!printer_.outputFileName().isEmpty()) QFile::remove(printer_.outputFileName());
}

}  // namespace k26
