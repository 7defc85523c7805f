// The window-less rules of the communication-book section.
#include "core/print/book_section_rules.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "core/records/comm_book.h"

namespace k26::test {
namespace {

TEST(BookSectionRules, EntriesRunDownTheColumns) {
    const std::pair<int, std::vector<int>> cases[] = {
        {0, {0, 50, 100}}, {27, {27, 77, 127}}, {28, {28, 78}}, {49, {49, 99}}, {50, {}}, {-1, {}}};
    for (const auto& [line, entries] : cases) EXPECT_EQ(BookLineEntries(line), entries) << line;
}

// Each entry gives three texts: its position, its call id and its name. Each text is cut at its
// first NUL and loses its trailing blanks, so "BASE 1 " prints as "BASE 1". The stored Index is
// never printed. An all-zero entry gives empty texts.
TEST(BookSectionRules, EntryTextsAreCutAtTheirNul) {
    CommBook book{};
    book[5].CallId = {'1', '2', '\0', ' ', ' '};
    book[5].Name = {'B', 'A', 'S', 'E', ' ', '1', ' '};
    book[6].CallId = {'1', '2', '3', '4', '5'};
    book[6].Index = 99;  // the number printed is the position
    EXPECT_EQ(BookEntryTexts(book, 5), (std::array<std::string, 3>{"5", "12", "BASE 1"}));
    EXPECT_EQ(BookEntryTexts(book, 6), (std::array<std::string, 3>{"6", "12345", ""}));
    EXPECT_EQ(BookEntryTexts(book, 0), (std::array<std::string, 3>{"0", "", ""}));
}

}  // namespace
}  // namespace k26::test
