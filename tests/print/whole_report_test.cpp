// The whole report: every built section, in order, each from a new page,
// pages numbered through, nothing below the footer, on A4 and Letter.
#include <algorithm>

#include "core/print/print_texts.h"
#include "core/state/data_state.h"
#include "core/texts/lang_text.h"
#include "core/texts/message_tables.h"
#include "print/print_report.h"
#include "print_fixture.h"

namespace k26::test {
namespace {

class WholeReportTest : public PrintTest {
protected:
    // The editors whose sections the report prints, in their order, with
    // the heading each section begins with.
    struct Heading {
        std::string editor;  // the editor registry's name
        std::string text;
    };
    static std::vector<Heading> Headings() {
        return {{"FrmCHEdit", GetLangText(3009)},
                {"FrmOption", GetLangText(1701)},
                {"FrmDTMF", "DTMF"},
                {"Frm2Tone", GetOptionText(60051)},
                {"Frm5Tone", GetOptionText(60052)},
                {"FrmCommuBook", InUiLanguage(PrintTexts().PrintTextCommBook)},
                {"FrmEMG", InUiLanguage(PrintTexts().PrintTextEmbedded)},
                {"FrmAlert", GetLangText(2600)}};
    }
    // The line after the page header: the heading of the page's section.
    static std::string PageHeading(const PdfDocument& doc, int page) {
        const std::vector<std::string> lines = doc.LineTexts(page);
        const std::string label = InUiLanguage(PrintTexts().PrintTextFileName);
        const auto file = std::find_if(lines.begin(), lines.end(),
                                       [&label](const std::string& l) { return l.rfind(label, 0) == 0; });
        return file != lines.end() && file + 1 != lines.end() ? *(file + 1) : std::string();
    }
};

// The editors of the items that print, in the items' order, are the
// editors of the headings above: each section has its heading.
TEST_F(WholeReportTest, TheItemsPrintTheSectionsOfTheHeadingsInTheirOrder) {
    std::vector<std::string> printing;
    for (const PrintItemRow& row : PrintItemRows())
        if (row.Section) printing.emplace_back(row.Editor);
    std::vector<std::string> headed;
    for (const Heading& h : Headings()) headed.push_back(h.editor);
    EXPECT_EQ(printing, headed);
    // Items 1 and 2 print nothing.
    EXPECT_FALSE(SectionBuilt(1));
    EXPECT_FALSE(SectionBuilt(2));
}

TEST_F(WholeReportTest, SectionsInOrderOnTheirOwnPagesOnA4AndLetter) {
    for (bool full : {false, true}) {
        UseLanguage(full ? 2 : 1);
        if (full) FillAllChannels();
        for (const auto paper : {QPageSize::A4, QPageSize::Letter}) {
            SCOPED_TRACE(std::string(full ? "Chinese, 203 channels, " : "English, default data, ") +
                         QPageSize(paper).name().toStdString());
            const PdfDocument doc = PrintItems({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, paper);
            ASSERT_EQ(PrintState().PrintOk, -1);
            ExpectAllTextOnPage(doc);
            // The headings page by page, a section's pages in a run.
            std::vector<std::string> sections;
            for (int p = 1; p <= static_cast<int>(doc.Pages.size()); ++p) {
                const std::string heading = PageHeading(doc, p);
                if (sections.empty() || sections.back() != heading) sections.push_back(heading);
            }
            std::vector<std::string> expected;
            for (const Heading& h : Headings()) expected.push_back(h.text);
            EXPECT_EQ(sections, expected);
        }
    }
}

}  // namespace
}  // namespace k26::test
