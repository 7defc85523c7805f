/*
 * Lays out the report's pages on a PrinterObject: a header with title, date and program fields, a
 * page-number footer, headings, and rows of items placed at percentages of the page width. Every
 * text goes through PrintInRoom, which shrinks the font and, at the smallest size, cuts the text
 * with a mark. A section keeps its heading, CR LF count and page-start callback, so NeedLines can
 * call ContinuePage when rows would reach the footer. BeginSection must come before rows that
 * should break pages, and EndSection closes the section with its footer and a new page.
 */
#include "print/report_frame.h"

#include <cmath>

#include "core/print/print_texts.h"
#include "core/print/report_layout.h"
#include "core/state/program_state.h"
#include "core/texts/field_text.h"
#include "core/texts/message_tables.h"

namespace k26 {

ReportFrame::ReportFrame(PrinterObject& printer, std::string dateTime)
    : printer_(printer), dateTime_(std::move(dateTime)) {}

void ReportFrame::PrintPageHeader() {
    PrinterObject& p = printer_;
    const PrintTextTable& t = PrintTexts();
    p.SetFontSize(25);
    p.SetFontBold(true);
    const std::string title = InUiLanguage(t.PrintTextTitle);
    const double width = p.ScaleWidth();
    // The header always starts at HeaderTop, whatever position the previous page left.
    p.SetCurrentY(HeaderTop(p.ScaleHeight()));
    const double titleX = TitleX(width, p.TextWidth(title));
    p.SetCurrentX(titleX);
    PrintInRoom(title + "\r\n", width - titleX);
    p.SetFontSize(10);
    p.SetCurrentX(DateX(width));
    PrintInRoom(dateTime_ + "\r\n", width - DateX(width));
    const ProgramState& program = Program();
    // The file-name row ends in an extra CR LF, leaving one blank line under the header.
    PrintRow({{kHeaderLabelPercent, InUiLanguage(t.PrintTextModelType)},
              {kHeaderValuePercent, program.RadioModelName}});
    PrintRow({{kHeaderLabelPercent, InUiLanguage(t.PrintTextFrequency)},
              {kHeaderValuePercent, program.BandInfoText}});
    PrintRow({{kHeaderLabelPercent, InUiLanguage(t.PrintTextFileName)},
              {kHeaderValuePercent, program.CurrentFileName + "\r\n"}});
    // Only bold is reset here; the size stays at the 10 points set for the date line.
    p.SetFontBold(false);
}

void ReportFrame::PrintPage() {
    PrinterObject& p = printer_;
    // The footer text is measured before it is placed, so FooterX can work out its X from that
    // width.
    const std::string text = FooterText(p.Page());
    p.SetCurrentX(FooterX(p.ScaleWidth(), p.TextWidth(text)));
    p.SetCurrentY(FooterTop(p.ScaleHeight()));
    p.Print(text);
}

void ReportFrame::PrintHeading(const std::string& text, int crlfs) {
    const double x = XAt(printer_.ScaleWidth(), kHeadingPercent);
    printer_.SetCurrentX(x);
    std::string line = text;
    for (int i = 0; i < crlfs; ++i) line += "\r\n";
    PrintInRoom(line, printer_.ScaleWidth() - x);
}

void ReportFrame::PrintRow(const std::vector<RowItem>& items) {
    NeedLines(1);
    // Taken after NeedLines, so a row moved to a new page records that page's line. Every later
    // item returns Y to it, because each Print moves the position one line down.
    PrintLineY = static_cast<int>(std::lround(printer_.CurrentY()));
    bool first = true;
    for (const RowItem& item : items) {
        if (!first) printer_.SetCurrentY(PrintLineY);
        first = false;
        const double x = XAt(printer_.ScaleWidth(), item.Percent);
        printer_.SetCurrentX(x);
        PrintInRoom(item.Text, RoomInRow(items, x));
    }
}

double ReportFrame::RoomInRow(const std::vector<RowItem>& items, double x) const {
    const double width = printer_.ScaleWidth();
    double next = width;
    for (const RowItem& item : items) {
        const double at = XAt(width, item.Percent);
        if (at > x && at < next) next = at;
    }
    // Only items to the right of x count. With width 10000, x = 3000, the next item at 6000 and a
    // blank 50 twips wide, the room is 2950. The last item gets 7000, up to the edge.
    return next < width ? next - x - printer_.TextWidth(" ") : width - x;
}

void ReportFrame::PrintLine(double percent, const std::string& text) {
    NeedLines(1);
    const double x = XAt(printer_.ScaleWidth(), percent);
    printer_.SetCurrentX(x);
    PrintInRoom(text, printer_.ScaleWidth() - x);
}

void ReportFrame::PrintInRoom(std::string_view text, double room) {
    PrinterObject& p = printer_;
    // Only the text up to the first CR LF is measured; if it fits, the whole text prints
    // unchanged.
    const std::size_t lineEnd = text.find("\r\n");
    const std::string_view line = text.substr(0, lineEnd);
    if (p.TextWidth(line) <= room) {
        p.Print(text);
        return;
    }
    const double points = p.FontSize();
    const double top = p.CurrentY();
    const double lineHeight = p.LineHeight();
    const double ascent = p.Ascent();
    const std::string fitted = ShrinkToFit(line, room);
    // The smaller text stands on the line's baseline; the line keeps its
    // height, so what follows stays where it was.
    p.SetCurrentY(top + ascent - p.Ascent());
    p.Print(fitted);
    p.SetFontSize(points);
    // This overrides the Y that Print left at the smaller line height, so the next line starts one
    // original line lower.
    p.SetCurrentY(top + lineHeight);
    if (lineEnd != std::string_view::npos) p.Print(text.substr(lineEnd + 2));
}

std::string ReportFrame::ShrinkToFit(std::string_view line, double room) {
    PrinterObject& p = printer_;
    // Starts at the estimate from ShrunkFontSize and steps down by kFontStepPoints; a fit returns
    // with the font left at that size.
    for (double points = ShrunkFontSize(p.FontSize(), p.TextWidth(line), room);; points -= kFontStepPoints) {
        p.SetFontSize(points);
        if (p.TextWidth(line) <= room) return std::string(line);
        if (points <= kSmallestFontPoints) break;
    }
    // At the smallest size: the longest start that fits with the mark.
    p.SetFontSize(kSmallestFontPoints);
    // The lengths (in bytes) at which it can be cut: after each whole character.
    std::vector<std::size_t> cuts;
    std::size_t length = 0;
    for (std::string_view character : Utf8Characters(line)) cuts.push_back(length += character.size());
    if (cuts.empty()) return {};
    auto start = [&line](std::size_t length) {
        std::string_view head = line.substr(0, length);
        while (!head.empty() && head.back() == ' ') head.remove_suffix(1);
        return std::string(head) + kCutMark;
    };
    // How many characters the start keeps, at most all but one: the widths
    // grow with the length, so a binary search finds the longest that fits.
    std::size_t lo = 0, hi = cuts.size() - 1;
    while (lo < hi) {
        const std::size_t mid = (lo + hi + 1) / 2;
        if (p.TextWidth(start(cuts[mid - 1])) <= room) lo = mid;
        else hi = mid - 1;
    }
    return start(lo == 0 ? 0 : cuts[lo - 1]);
}

void ReportFrame::BeginSection(const std::string& heading, int crlfs, std::function<void()> pageStart) {
    heading_ = heading;
    headingCrlfs_ = crlfs;
    pageStart_ = std::move(pageStart);
    inSection_ = false;  // the page start's own rows never break the page
    PrintPageHeader();
    PrintHeading(heading_, headingCrlfs_);
    if (pageStart_) pageStart_();
    inSection_ = true;
}

// Only later pages change; the current page and its heading stay as printed.
void ReportFrame::SetContinuation(const std::string& heading, int crlfs, std::function<void()> pageStart) {
    heading_ = heading;
    headingCrlfs_ = crlfs;
    pageStart_ = std::move(pageStart);
}

void ReportFrame::NeedLines(int lines) {
    if (inSection_ && !Fits(lines)) ContinuePage();
}

void ReportFrame::ContinuePage() {
    PrintPage();
    // The footer has to go on the page it numbers, before NewPage moves to the next.
    printer_.NewPage();
    inSection_ = false;
    PrintPageHeader();
    PrintHeading(heading_, headingCrlfs_);
    if (pageStart_) pageStart_();
    inSection_ = true;
}

void ReportFrame::EndSection() {
    inSection_ = false;
    // inSection_ is cleared first, so nothing printed before the next BeginSection breaks a page.
    PrintPage();
    printer_.NewPage();
}

bool ReportFrame::Fits(int lines) const {
    return FitsAboveFooter(printer_.CurrentY(), lines, printer_.LineHeight(), printer_.ScaleHeight());
}

}  // namespace k26
