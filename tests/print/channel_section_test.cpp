// The channel section printed to PDF through the real printer object.
#include <QPrinter>

#include "core/data_state.h"
#include "core/lang_text.h"
#include "print/print_report.h"
#include "print/qt_printer.h"
#include "print_fixture.h"

namespace k26::test {
namespace {

class ChannelSectionTest : public PrintTest {};

TEST_F(ChannelSectionTest, Smoke) {
    PdfDocument doc = PrintItems({0});
    for (std::size_t p = 0; p < doc.Pages.size(); ++p)
        for (const auto& line : doc.Pages[p].Lines) {
            printf("%zu %.1f |", p + 1, line.Y);
            for (const auto& w : line.Words) printf(" %s@%.1f", w.Text.c_str(), w.XMin / doc.Pages[p].Width * 100);
            printf("\n");
        }
}

}  // namespace
}  // namespace k26::test
