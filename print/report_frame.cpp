#include "print/report_frame.h"

#include <cmath>

#include "core/message_tables.h"
#include "core/print_texts.h"
#include "core/program_state.h"
#include "print/report_layout.h"

namespace k26 {

ReportFrame::ReportFrame(PrinterObject& printer, std::string dateTime)
    : printer_(printer), dateTime_(std::move(dateTime)) {}

void ReportFrame::PrintPageHeader() {
    PrinterObject& p = printer_;
    const PrintTextTable& t = PrintTexts();
    p.SetFontSize(25);
    p.SetFontBold(true);
    const std::string title = InUiLanguage(t.PrintTextTitle);
    p.SetCurrentY(HeaderTop(p.ScaleHeight()));
    p.SetCurrentX(TitleX(p.ScaleWidth(), p.TextWidth(title)));
    p.Print(title + "\r\n");
    p.SetFontSize(10);
    p.SetCurrentX(DateX(p.ScaleWidth()));
    p.Print(dateTime_ + "\r\n");
    const ProgramState& program = Program();
    PrintRow({{kHeaderLabelPercent, InUiLanguage(t.PrintTextModelType)},
              {kHeaderValuePercent, program.RadioModelName}});
    PrintRow({{kHeaderLabelPercent, InUiLanguage(t.PrintTextFrequency)},
              {kHeaderValuePercent, program.BandInfoText}});
    PrintRow({{kHeaderLabelPercent, InUiLanguage(t.PrintTextFileName)},
              {kHeaderValuePercent, program.CurrentFileName + "\r\n"}});
    p.SetFontBold(false);
}

void ReportFrame::PrintPage() {
    PrinterObject& p = printer_;
    const std::string text = FooterText(p.Page());
    p.SetCurrentX(FooterX(p.ScaleWidth(), p.TextWidth(text)));
    p.SetCurrentY(FooterTop(p.ScaleHeight()));
    p.Print(text);
}

void ReportFrame::PrintHeading(const std::string& text, int crlfs) {
    printer_.SetCurrentX(XAt(printer_.ScaleWidth(), kHeadingPercent));
    std::string line = text;
    for (int i = 0; i < crlfs; ++i) line += "\r\n";
    printer_.Print(line);
}

void ReportFrame::PrintRow(const std::vector<RowItem>& items) {
    NeedLines(1);
    PrintLineY = static_cast<int>(std::lround(printer_.CurrentY()));
    bool first = true;
    for (const RowItem& item : items) {
        if (!first) printer_.SetCurrentY(PrintLineY);
        first = false;
        printer_.SetCurrentX(XAt(printer_.ScaleWidth(), item.Percent));
        printer_.Print(item.Text);
    }
}

void ReportFrame::PrintLine(double percent, const std::string& text) {
    NeedLines(1);
    printer_.SetCurrentX(XAt(printer_.ScaleWidth(), percent));
    printer_.Print(text);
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
    printer_.NewPage();
    inSection_ = false;
    PrintPageHeader();
    PrintHeading(heading_, headingCrlfs_);
    if (pageStart_) pageStart_();
    inSection_ = true;
}

void ReportFrame::EndSection() {
    inSection_ = false;
    PrintPage();
    printer_.NewPage();
}

bool ReportFrame::Fits(int lines) const {
    return FitsAboveFooter(printer_.CurrentY(), lines, printer_.LineHeight(), printer_.ScaleHeight());
}

}  // namespace k26
