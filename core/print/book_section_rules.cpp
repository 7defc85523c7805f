/*
 * Maps a communication-book line to the book positions printed on it, and gives each position's
 * number, call ID and name texts. BookEntryTexts does no range check of its own, so its positions
 * should come from BookLineEntries.
 */
#include "core/print/book_section_rules.h"

#include "core/texts/code_page.h"
#include "core/texts/fixed_text.h"

namespace k26 {

std::vector<int> BookLineEntries(int line) {
    std::vector<int> entries;
    if (line < 0 || line >= kBookLines) return entries;
    for (int group = 0; group < 3; ++group) {
        const int position = line + group * kBookLines;
        if (position < static_cast<int>(kCommBookSize)) entries.push_back(position);
    }
    return entries;
}

std::array<std::string, 3> BookEntryTexts(const CommBook& book, int position) {
    const CommBookEntry& e = book[static_cast<std::size_t>(position)];
    return {std::to_string(position), DecodeFieldText(TrimAtNull(e.CallId)), DecodeFieldText(TrimAtNull(e.Name))};
}

}  // namespace k26
