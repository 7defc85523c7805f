#pragma once
// The printer object over QPrinter and QPainter, and the one QPrinter the
// program keeps (so the set-up a user chose carries into the next print).
#include <QFont>
#include <QPageRanges>
#include <QPainter>
#include <QString>
#include <memory>

#include "print/printer_object.h"

class QPrinter;

namespace k26 {

class ReportFile;

// The program's printer, made on first use.
QPrinter& ProgramPrinter();
// Lets the program's printer go; the next use makes a fresh one (tests).
void ResetProgramPrinter();
// Replaces the program's printer with a fresh one of the same set-up
// (printer, output file, paper, orientation, margins, copies, colour,
// duplex). Qt's engine does not recover from a failed write, so every job
// after a failed one would otherwise come out empty.
void RenewProgramPrinter();

// The family the report prints in: one that also has Chinese glyphs when
// such a font is installed, else the application's font.
QString DefaultPrinterFontFamily();

class QtPrinterObject : public PrinterObject {
public:
    // The document begins on the first text printed. Not owned. When the
    // printer is set to a page range, only the pages of the report in that
    // range are put on paper; the others are laid out all the same, so the
    // pages keep their numbers in the whole report.
    explicit QtPrinterObject(QPrinter& printer);
    // A document begun and neither ended nor aborted is aborted.
    ~QtPrinterObject() override;
    QtPrinterObject(const QtPrinterObject&) = delete;
    QtPrinterObject& operator=(const QtPrinterObject&) = delete;

    double ScaleWidth() const override;
    double ScaleHeight() const override;
    double CurrentX() const override { return x_; }
    double CurrentY() const override { return y_; }
    void SetCurrentX(double x) override { x_ = x; }
    void SetCurrentY(double y) override { y_ = y; }
    void SetFontSize(double points) override;
    double FontSize() const override { return font_.pointSizeF(); }
    void SetFontBold(bool bold) override;
    double TextWidth(std::string_view utf8) const override;
    double LineHeight() const override;
    double Ascent() const override;
    void Print(std::string_view utf8) override;
    int Page() const override { return page_; }
    void NewPage() override;
    // Also fails when the report could not be written whole to the file
    // the printer prints to (report_file.h), or when no page of the report
    // lies in the chosen range; a partial regular file is removed.
    void EndDoc() override;

    // Ends a failed job: the printer drops the document, and a regular file
    // it was printing to is removed, so no partial report is left behind.
    void Abort();
    // True once the document has begun on the printer.
    bool Begun() const { return begun_; }

private:
    // True when the current page is put on paper.
    bool OnPaper() const;
    void EnsurePage();
    double TwipsPerDeviceX() const;
    double TwipsPerDeviceY() const;

    QPrinter& printer_;
    // The file of a job to a file, from the document's begin to its end;
    // before the painter, so that the painter has ended when it goes.
    std::unique_ptr<ReportFile> file_;
    QPainter painter_;
    QFont font_;
    // The pages to put on paper; empty for all.
    QPageRanges range_;
    double x_ = 0;
    double y_ = 0;
    int page_ = 1;
    // The page of the report that paper is on; 0 before the first.
    int paperPage_ = 0;
    bool begun_ = false;
    bool ended_ = false;
};

}  // namespace k26
