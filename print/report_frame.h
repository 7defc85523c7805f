#pragma once
// The page frame every section builds on: the page header, the page-number
// footer, headings and rows of labels and values at fractions of the page
// width. Written against the printer interface alone.
#include <string>
#include <vector>

#include "print/printer_object.h"

namespace k26 {

// One item of a row: a text at p % of the page width.
struct RowItem {
    double Percent = 0;
    std::string Text;
};

class ReportFrame {
public:
    // `dateTime` is the header's date line ("date    time").
    ReportFrame(PrinterObject& printer, std::string dateTime);

    PrinterObject& Printer() { return printer_; }

    // The page header at the top of the current page, wherever the position
    // was; leaves 10 points, not bold, on the line below it.
    void PrintPageHeader();
    // The footer "- n -" of the current page; starts no new page.
    void PrintPage();
    // A section heading at 5 %, followed by `crlfs` CR LF pairs.
    void PrintHeading(const std::string& text, int crlfs = 2);
    // A row: the first item at the current line, every further item back on
    // that line; afterwards the position is one line lower.
    void PrintRow(const std::vector<RowItem>& items);
    // One text at p % on a line of its own.
    void PrintLine(double percent, const std::string& text);
    // The footer, a new page, the page header and `heading`: a section going
    // on to its next page.
    void ContinuePage(const std::string& heading, int crlfs = 2);
    // The footer and a new page: the end of a section.
    void EndSection();

    // True when `lines` more lines fit above the footer of this page.
    bool Fits(int lines) const;

    // The line a row started on (whole twips).
    int PrintLineY = 0;

private:
    PrinterObject& printer_;
    std::string dateTime_;
};

}  // namespace k26
