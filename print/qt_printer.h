#pragma once
// The printer object over QPrinter and QPainter, and the one QPrinter the
// program keeps for its whole run (so the set-up a user chose carries into
// the next print).
#include <QFont>
#include <QPainter>
#include <QString>

#include "print/printer_object.h"

class QPrinter;

namespace k26 {

// The program's printer, made on first use.
QPrinter& ProgramPrinter();
// Lets the program's printer go; the next use makes a fresh one (tests).
void ResetProgramPrinter();

// The family the report prints in: one that also has Chinese glyphs when
// such a font is installed, else the application's font.
QString DefaultPrinterFontFamily();

class QtPrinterObject : public PrinterObject {
public:
    // The document begins on the first text printed. Not owned.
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
    void SetFontBold(bool bold) override;
    double TextWidth(std::string_view utf8) const override;
    double LineHeight() const override;
    void Print(std::string_view utf8) override;
    int Page() const override { return page_; }
    void NewPage() override;
    void EndDoc() override;

    // Ends a failed job: the printer drops the document, and a file it was
    // writing (a PDF) is removed, so no partial report is left behind.
    void Abort();
    // True once the document has begun on the printer.
    bool Begun() const { return begun_; }

private:
    void EnsurePage();
    double TwipsPerDeviceX() const;
    double TwipsPerDeviceY() const;

    QPrinter& printer_;
    QPainter painter_;
    QFont font_;
    double x_ = 0;
    double y_ = 0;
    int page_ = 1;
    bool begun_ = false;
    bool ended_ = false;
    bool pagePending_ = false;
};

}  // namespace k26
