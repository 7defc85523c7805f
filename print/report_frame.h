#pragma once
// The page frame every section builds on: the page header, the page-number
// footer, headings and rows of labels and values at fractions of the page
// width. Written against the printer interface alone.
//
// Nothing it prints runs into the next item of its row or off the paper: a
// text wider than its room (up to the next item's place, less one blank, or
// up to the page's right edge) is printed on the same line in a smaller
// size that fits, not below 6 points, and below that cut and ended with
// "…". The rows keep their places and line heights.
#include <functional>
#include <string>
#include <string_view>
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
    // that line; afterwards the position is one line lower. Inside a
    // section, a row that would run into the footer goes to the next page.
    void PrintRow(const std::vector<RowItem>& items);
    // One text at p % on a line of its own (inside a section, on the next
    // page when it would run into the footer).
    void PrintLine(double percent, const std::string& text);

    // Starts a section on the current page: the page header and `heading`
    // with `crlfs` CR LF pairs. The section's pages go on the same way, each
    // followed by `pageStart` (column heads, say) when one is given.
    void BeginSection(const std::string& heading, int crlfs = 2, std::function<void()> pageStart = {});
    // From here on the section's further pages begin with `heading` and
    // `crlfs` CR LF pairs, then `pageStart`.
    void SetContinuation(const std::string& heading, int crlfs, std::function<void()> pageStart);
    // Goes on to the next page of the section when `lines` more lines do not
    // fit above the footer.
    void NeedLines(int lines);
    // The footer, a new page, the page header, the heading and the page
    // start: the section going on to its next page.
    void ContinuePage();
    // The footer and a new page: the end of a section.
    void EndSection();

    // True when `lines` more lines fit above the footer of this page.
    bool Fits(int lines) const;

    // Prints `text` at the current position as the printer's Print does,
    // its first line fitted into `room` twips.
    void PrintInRoom(std::string_view text, double room);

    // The line a row started on (whole twips).
    int PrintLineY = 0;

private:
    // Sets the font to the largest size at which `line` fits into `room`
    // (not below 6 points) and gives the text to print there: `line`, or at
    // 6 points the longest start of it that fits with "…" after it.
    std::string ShrinkToFit(std::string_view line, double room);
    // The room of a text at `x` in a row of `items`: up to the nearest item
    // to its right less one blank, or up to the right edge.
    double RoomInRow(const std::vector<RowItem>& items, double x) const;

    PrinterObject& printer_;
    std::string dateTime_;
    // The section being printed: its heading and what each page begins with.
    bool inSection_ = false;
    std::string heading_;
    int headingCrlfs_ = 2;
    std::function<void()> pageStart_;
};

}  // namespace k26
