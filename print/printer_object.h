#pragma once
// The printer as the report sees it: a page of W by H twips with a current
// position, a font of a size and weight, and text printed line by line.
// The report is written against this interface alone; the stand-in over Qt
// (qt_printer.h) is the one implementation the program uses.
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "core/print/print_failure.h"

namespace k26 {

// A printer that fails (it cannot start the document or a page) throws this;
// the report driver ends the job there. A job to a file tells which file
// and why.
class PrintError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    PrintError(const std::string& what, PrintFailure failure)
        : std::runtime_error(what), failure_(std::move(failure)) {}
    const PrintFailure& Failure() const { return failure_; }

private:
    PrintFailure failure_;
};

class PrinterObject {
public:
    virtual ~PrinterObject() = default;

    // The printable page, in twips.
    virtual double ScaleWidth() const = 0;
    virtual double ScaleHeight() const = 0;

    // The current position in twips from the top left of the printable page;
    // a print draws its text with the top of its line at CurrentY.
    virtual double CurrentX() const = 0;
    virtual double CurrentY() const = 0;
    virtual void SetCurrentX(double x) = 0;
    virtual void SetCurrentY(double y) = 0;

    // The font: the printer's default family at a size in points, bold or not.
    virtual void SetFontSize(double points) = 0;
    virtual double FontSize() const = 0;
    virtual void SetFontBold(bool bold) = 0;
    // Width, line height and height above the baseline in the current font,
    // twips.
    virtual double TextWidth(std::string_view utf8) const = 0;
    virtual double LineHeight() const = 0;
    virtual double Ascent() const = 0;

    // Prints `utf8` at the current position and moves to the start of the
    // next line (x to 0, y one line lower). A CR LF pair in the text starts
    // a new line as well, so "A\r\n" leaves one empty line below A.
    virtual void Print(std::string_view utf8) = 0;

    // The number of the current page of the whole report, 1 for the first.
    virtual int Page() const = 0;
    // Starts a new page: the position goes to the top left. The page is
    // begun on paper only once something is printed on it, so a document
    // ending right after NewPage() has no empty last page.
    virtual void NewPage() = 0;
    // Ends the document: everything printed goes to the printer. Throws
    // PrintError when the document did not come out whole.
    virtual void EndDoc() = 0;
};

}  // namespace k26
