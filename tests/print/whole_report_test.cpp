// The whole report: every built section, in order, each from a new page,
// pages numbered through, nothing below the footer, on A4 and Letter.
#include "core/data_state.h"
#include "core/lang_text.h"
#include "core/message_tables.h"
#include "core/print_texts.h"
#include "print/print_report.h"
#include "print_fixture.h"

namespace k26::test {
namespace {

class WholeReportTest : public PrintTest {
protected:
    // The heading each item's section begins with.
    static std::string HeadingOf(int item) {
        switch (item) {
            case 0: return GetLangText(3009);
            case 3: return GetLangText(1701);
            case 4: return "DTMF";
            case 5: return GetOptionText(60051);
            case 6: return GetOptionText(60052);
            case 7: return InUiLanguage(PrintTexts().PrintTextCommBook);
            case 8: return InUiLanguage(PrintTexts().PrintTextEmbedded);
            case 9: return GetLangText(2600);
            default: return {};
        }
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
            for (int item : kSectionOrder)
                if (SectionBuilt(item)) expected.push_back(HeadingOf(item));
            EXPECT_EQ(sections, expected);
        }
    }
}

}  // namespace
}  // namespace k26::test
