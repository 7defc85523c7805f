// The communication-book section: all 128 entries from the working data.
#include "core/print/book_section_rules.h"
#include "core/print/print_texts.h"
#include "core/state/data_state.h"
#include "core/texts/lang_text.h"
#include "core/texts/message_tables.h"
#include "print/report_frame.h"
#include "print/report_sections.h"

namespace k26 {
namespace {

void PrintBookHeads(ReportFrame& report) {
    const std::string number = GetLangText(3007);
    std::vector<RowItem> heads;
    for (const auto& group : kBookColumns) {
        heads.push_back({group[0], number});
        heads.push_back({group[1], "Call ID"});
        heads.push_back({group[2], "Name"});
    }
    report.PrintRow(heads);
}

}  // namespace

void Prt_CommBook(ReportFrame& report) {
    const std::string heading = InUiLanguage(PrintTexts().PrintTextCommBook);
    const CommBook& book = Data().Radio.CommBook;
    // A page too short for the book goes on to the next with the heads again.
    report.BeginSection(heading, 2, [&report] { PrintBookHeads(report); });
    for (int line = 0; line < kBookLines; ++line) {
        std::vector<RowItem> row;
        const std::vector<int> entries = BookLineEntries(line);
        for (std::size_t g = 0; g < entries.size(); ++g) {
            const auto texts = BookEntryTexts(book, entries[g]);
            for (std::size_t i = 0; i < 3; ++i) row.push_back({kBookColumns[g][i], texts[i]});
        }
        report.PrintRow(row);
    }
    report.EndSection();
}

}  // namespace k26
