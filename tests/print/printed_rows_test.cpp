// The report's reading of a dialog's row table: each line of rows printed
// side by side, a caption alone as a line of its own, only the lines asked
// for. On the recording printer (page 11000 twips wide).
#include "print/printed_rows.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/print/print_texts.h"
#include "failing_printer.h"
#include "platform/check_box.h"
#include "platform/dialog.h"
#include "platform/list_box.h"
#include "print/report_frame.h"
#include "support/qt/ui_test_fixture.h"
#include "ui/common/control_rows.h"

namespace k26::test {
namespace {

struct Settings {
    std::uint8_t Mode = 0;
    std::uint8_t Beep = 0;
};

const ControlTable& Table() {
    using enum ControlKind;
    static const ControlTable table{
        .Form = {.Name = "FrmPrinted"},
        .Rows = {
            {.Name = {"Combo1", 0}, .Label = {"Label1", 0}, .Literal = "Mode", .Place = {2000, 240, 1500, 330},
             .Items = [] { return ListItems{"Slow", "Fast"}; }, .Field = &Settings::Mode, .Print = {2, 10, 35}},
            {.Name = {"Combo1", 1}, .Label = {"Label1", 1}, .Literal = "Spare", .Place = {2000, 720, 1500, 330},
             .Hidden = true, .Print = {2, 55, 75}},
            {.Kind = Frame, .Name = {"Frame1"}, .Literal = "Group", .Place = {120, 1200, 3000, 900},
             .Hidden = true, .Print = {3, 10}},
            {.Kind = Check, .Name = {"Check1"}, .Literal = "Beep", .Place = {120, 300, 2000, 330}, .In = {"Frame1"},
             .Field = &Settings::Beep, .Print = {4, 15, 50}},
            {.Name = {"Combo1", 2}, .Label = {"Label1", 2}, .Literal = "First", .Place = {2000, 2400, 1500, 330},
             .Items = [] { return ListItems{"A"}; }, .Field = &Settings::Mode, .Print = {1, 10, 50}},
        }};
    return table;
}

using PrintedRows = UiTest;

TEST_F(PrintedRows, LinesPrintInOrderSideBySideAndALoneCaptionAsALine) {
    InitPrintTexts();
    Dialog form;
    ControlRows rows(Table());
    rows.Build(&form);
    rows.Caption();
    rows.Fill();
    rows.Load(Settings{.Mode = 1, .Beep = 1});
    FailingPrinter paper(0);
    ReportFrame report(paper, "today");
    paper.SetCurrentY(1000);
    PrintControlRows(report, rows);
    struct Printed {
        std::string text;
        double x, y;
    };
    const std::vector<Printed> expected = {
        {"First", 1100, 1000}, {"A", 5500, 1000},  // line 1: value 1 has no item, item 0 shows
        {"Mode", 1100, 1200},  {"Fast", 3850, 1200}, {"Spare", 6050, 1200}, {"", 8250, 1200},  // line 2
        {"Group", 1100, 1400},                                                    // line 3: the frame alone
        {"Beep", 1650, 1600},  {"ON", 5500, 1600},                                // line 4: caption, tick
    };
    ASSERT_EQ(paper.calls.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(paper.calls[i].text, expected[i].text);
        EXPECT_DOUBLE_EQ(paper.calls[i].x, expected[i].x);
        EXPECT_DOUBLE_EQ(paper.calls[i].y, expected[i].y);
    }
    // Only the lines asked for.
    paper.calls.clear();
    PrintControlRows(report, rows, 3, 4);
    ASSERT_EQ(paper.calls.size(), 3u);
    EXPECT_EQ(paper.calls.front().text, "Group");
}

}  // namespace
}  // namespace k26::test
