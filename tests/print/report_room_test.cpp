// A text wider than its room: printed on its line in a smaller size that
// fits, down to 6 points, below that cut and ended with "…"; the row keeps
// its places and its line height. On the recording printer (100 twips a
// byte at 10 points, page 11000 twips wide).
#include <gtest/gtest.h>

#include "core/print/report_layout.h"
#include "failing_printer.h"
#include "print/report_frame.h"

namespace k26::test {
namespace {

const FailingPrinter::Call* CallOf(const FailingPrinter& paper, const std::string& text) {
    for (const auto& call : paper.calls)
        if (call.text == text) return &call;
    return nullptr;
}

TEST(ReportRoom, ShrunkSizesStepByHalfPointsDownToSix) {
    struct Case {
        double points, width, room, first;
    };
    const Case cases[] = {
        {10, 10000, 7150, 7},  // 7.15 fits: the step below
        {10, 2700, 2650, 9.5},  // just too wide: one step down
        {10, 10001, 10000, 9.5},
        {10, 90000, 7150, 6},  // never below 6
        {25, 12000, 11000, 22.5},
        {10, 1000, -5, 6},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(ShrunkFontSize(c.points, c.width, c.room), c.first) << c.width;
}

TEST(ReportRoom, ValueWiderThanItsRoomShrinksOnItsLineAndTheRowKeepsItsHeight) {
    struct Case {
        std::size_t bytes;  // of the value at 35 %: its room is 7150 twips
        double points;
        std::size_t printedBytes;  // before the cut mark; all when not cut
    };
    const Case cases[] = {
        {71, 10, 71},    // fits as it is
        {72, 9.5, 72},   // 7200 twips: half a point smaller
        {100, 7, 100},   // 7.15 points would just fit
        {119, 6, 119},   // 7140 twips at 6 points
        {120, 6, 116},   // at 6 points still too wide: cut, "…" after it
        {300, 6, 116},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        FailingPrinter paper(0);
        ReportFrame report(paper, "today");
        paper.SetCurrentY(1000);
        const std::string value(c.bytes, 'x');
        report.PrintRow({{10, "LABEL"}, {35, value}});
        report.PrintRow({{10, "NEXT"}});
        const bool cut = c.printedBytes < c.bytes;
        const std::string printed = std::string(c.printedBytes, 'x') + (cut ? "\u2026" : "");
        const auto* call = CallOf(paper, printed);
        ASSERT_NE(call, nullptr);
        EXPECT_DOUBLE_EQ(call->points, c.points);
        EXPECT_NEAR(call->x, 3850, 0.01);
        EXPECT_LE(paper.TextWidth(printed) * c.points / 10, 7150 + 0.01);
        // On the row's baseline: 16 twips a point above it.
        EXPECT_NEAR(call->y + 16 * c.points, 1000 + 160, 0.01);
        // The next row follows one 10-point line lower, in 10 points.
        const auto* next = CallOf(paper, "NEXT");
        ASSERT_NE(next, nullptr);
        EXPECT_DOUBLE_EQ(next->points, 10);
        EXPECT_NEAR(next->y, 1200, 0.01);
    }
}

TEST(ReportRoom, AnItemsRoomEndsOneBlankBeforeTheNextItem) {
    // The label at 10 % has 2750 twips up to 35 %, less a blank of 100.
    struct Case {
        std::size_t bytes;
        double points;
    };
    for (const Case c : {Case{26, 10}, Case{27, 9.5}, Case{30, 8.5}}) {
        FailingPrinter paper(0);
        ReportFrame report(paper, "today");
        const std::string label(c.bytes, 'L');
        report.PrintRow({{10, label}, {35, "V"}, {55, ""}});
        ASSERT_NE(CallOf(paper, label), nullptr) << c.bytes;
        EXPECT_DOUBLE_EQ(CallOf(paper, label)->points, c.points) << c.bytes;
        // An empty item still stands where its column is: 35 % to 55 %.
        EXPECT_DOUBLE_EQ(CallOf(paper, "V")->points, 10);
    }
    // A value reaching the empty column's place is shrunk as well.
    FailingPrinter paper(0);
    ReportFrame report(paper, "today");
    report.PrintRow({{10, "L"}, {35, std::string(30, 'V')}, {55, ""}});
    ASSERT_NE(CallOf(paper, std::string(30, 'V')), nullptr);
    EXPECT_DOUBLE_EQ(CallOf(paper, std::string(30, 'V'))->points, 7);
}

TEST(ReportRoom, HeadingsLinesAndTheHeaderKeepToThePage) {
    FailingPrinter paper(0);
    ReportFrame report(paper, std::string(40, 'D'));
    report.PrintPageHeader();
    report.PrintHeading(std::string(200, 'H'));
    report.PrintLine(5, std::string(150, 'P'));
    // The date line at 3/4 of the page has 2750 twips.
    const auto* date = CallOf(paper, std::string(40, 'D'));
    ASSERT_NE(date, nullptr);
    EXPECT_DOUBLE_EQ(date->points, 6.5);
    // The heading at 5 % has 10450 twips; its two empty lines follow it in
    // 10-point lines.
    const auto* heading = CallOf(paper, std::string(171, 'H') + "\u2026");
    ASSERT_NE(heading, nullptr);
    EXPECT_DOUBLE_EQ(heading->points, 6);
    const auto* line = CallOf(paper, std::string(150, 'P'));
    ASSERT_NE(line, nullptr);
    EXPECT_DOUBLE_EQ(line->points, 6.5);
    EXPECT_NEAR(line->y + 16 * 6.5, heading->y + 16 * 6 + 3 * 200, 0.01);
}

TEST(ReportRoom, ATextWithLineEndsShrinksItsFirstLineOnly) {
    // 25 points: 250 twips a byte, so 60 bytes fit 11000 twips at 18.
    FailingPrinter paper(0);
    ReportFrame report(paper, "today");
    paper.SetFontSize(25);
    report.PrintInRoom(std::string(60, 'T') + "\r\n", 11000);
    ASSERT_FALSE(paper.calls.empty());
    EXPECT_EQ(paper.calls.front().text, std::string(60, 'T'));
    EXPECT_DOUBLE_EQ(paper.calls.front().points, 18);
    // Back to the size it had, and two lines of that size lower.
    EXPECT_DOUBLE_EQ(paper.FontSize(), 25);
    EXPECT_NEAR(paper.CurrentY(), 1000, 0.01);
}

}  // namespace
}  // namespace k26::test
