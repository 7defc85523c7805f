// A job that breaks off inside a section: the hidden editor it loaded is
// gone, and the next opening shows the current data.
#include <QApplication>

#include "core/state/data_state.h"
#include "core/state/program_state.h"
#include "failing_printer.h"
#include "print/print_report.h"
#include "print/report_frame.h"
#include "print_fixture.h"
#include "ui/channels/frm_ch_edit.h"

namespace k26::test {
namespace {

class FailedJobTest : public PrintTest {
protected:
    static int LiveDialogs(const char* name) {
        int n = 0;
        for (QWidget* w : QApplication::allWidgets())
            if (w->objectName() == QLatin1String(name)) ++n;
        return n;
    }
};

TEST_F(FailedJobTest, FailureInsideTheChannelSectionLeavesNoHiddenEditor) {
    Data().Radio.ChannelCount = 0;
    for (int id = 1; id <= 7; ++id) PutChannel(id);
    PrintState().PrintItemFlags = {1, 0, 0, 0, 0, 0, 0, 1};
    // Prints 1..n: the header, then blocks; fail in the second page's block.
    for (int failAt : {1, 12, 40, 90}) {
        FailingPrinter paper(failAt);
        ReportFrame report(paper, "today");
        EXPECT_THROW(PrintSections(report), PrintError) << failAt;
        EXPECT_EQ(LiveDialogs("FrmCHEdit"), 0) << failAt;
        // Nothing past the failure was printed.
        EXPECT_EQ(paper.printed.size(), static_cast<std::size_t>(failAt - 1));
    }
    // The next opening for editing shows the data as it is now.
    Data().Channels[0].Name = {'N', 'O', 'W', '\0', ' ', ' ', ' '};
    Program().EditedChannelId = 1;
    FrmCHEdit editor;
    EXPECT_EQ(editor.EditedChannel().Name, Data().Channels[0].Name);
}

TEST_F(FailedJobTest, SectionsPrintInTheirOrderWhicheverAreTicked) {
    PrintState().PrintItemFlags = {0, 1, 1, 0, 0, 0, 0, 1, 0, 0};
    FailingPrinter paper(0);
    ReportFrame report(paper, "today");
    PrintSections(report);
    // Items 1 and 2 print nothing: the book alone, on one page.
    EXPECT_EQ(paper.Page(), 2);
    ASSERT_GT(paper.printed.size(), 10u);
    EXPECT_EQ(paper.printed[0], "K_26 Radio Programming Information\r\n");
    EXPECT_EQ(paper.printed.back(), "- 1 -");
}

}  // namespace
}  // namespace k26::test
