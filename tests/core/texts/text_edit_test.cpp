#include "core/texts/text_edit.h"

#include <gtest/gtest.h>

#include "support/text_edit_print.h"

#include <string>
#include <vector>

namespace k26 {
namespace {

// A one-line box tells the text before and after an edit, where the edit
// began (the selection's start, else the cursor) and where it left the
// cursor: that is the edit, also among equal characters.
TEST(EditAt, TheBoxsCursorsTellTheEdit) {
    const struct {
        const char* what;
        const char* before;
        const char* after;
        std::size_t start;
        std::size_t cursor;
        TextEdit edit;
    } cases[] = {
        {"typed at the front", "abc", "xabc", 0, 1, {0, 0, "x"}},
        {"typed in the middle", "abc", "abxc", 2, 3, {2, 0, "x"}},
        {"typed at the end", "abc", "abcx", 3, 4, {3, 0, "x"}},
        {"typed where the same character stands", "aa", "aaa", 0, 1, {0, 0, "a"}},
        {"Backspace behind the first of two equal ones", "\uFFFD\uFFFDB", "\uFFFDB", 1, 0, {0, 1, ""}},
        {"Delete in front of the second of two equal ones", "\uFFFD\uFFFDB", "\uFFFDB", 1, 1, {1, 1, ""}},
        {"Backspace at the end", "\u5F20\u4E09", "\u5F20", 2, 1, {1, 1, ""}},
        {"a selection typed over", "abcd", "aXd", 1, 2, {1, 2, "X"}},
        {"a selection deleted", "abcd", "ad", 1, 1, {1, 2, ""}},
        {"a word deleted behind the cursor", "ab cd", "ab ", 3, 3, {3, 2, ""}},
        {"pasted over all", "\u00E9\u00E9", "\u4E2D\u6587", 0, 2, {0, 2, "\u4E2D\u6587"}},
        {"a selection typed over by its own first character", "ab", "a", 0, 1, {0, 2, "a"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(EditAt(c.before, c.after, c.start, c.cursor), c.edit);
        EXPECT_EQ(ApplyEdit(c.before, c.edit), c.after);
    }
    // The least change takes the first of two equal characters as kept.
    EXPECT_EQ(Difference("\uFFFD\uFFFDB", "\uFFFDB"), (TextEdit{1, 1, ""}));
}

TEST(EditAt, NothingForAChangeNoSuchEditMakes) {
    EXPECT_EQ(EditAt("abc", "xbc", 3, 3), std::nullopt);   // the text behind the cursor changed
    EXPECT_EQ(EditAt("abc", "abcde", 0, 9), std::nullopt); // a cursor beyond the text
    EXPECT_EQ(EditAt("abc", "zabc", 1, 1), std::nullopt);  // the text in front changed
    EXPECT_EQ(ApplyEdit("abc", {2, 2, ""}), std::nullopt);
}

TEST(Utf8Characters, SplitsATextIntoItsCharacters) {
    EXPECT_EQ(Utf8Characters("a中é\uFFFD").size(), 4u);
    EXPECT_EQ(Utf8Characters("\xFF" "a").size(), 2u);  // a byte that starts nothing is one
    EXPECT_EQ(Utf8Characters("\xE4\xB8").size(), 2u);   // a cut sequence: its bytes one by one
    EXPECT_TRUE(Utf8Characters("").empty());
}

// The report cuts a text that does not fit between these characters.
TEST(Utf8Characters, KeepsEachCharactersBytesTogether) {
    using Pieces = std::vector<std::string_view>;
    EXPECT_EQ(Utf8Characters("abc"), (Pieces{"a", "b", "c"}));
    EXPECT_EQ(Utf8Characters("a\xc3\xbf" "b"), (Pieces{"a", "\xc3\xbf", "b"}));                    // a ÿ b
    EXPECT_EQ(Utf8Characters("\xe4\xbf\xa1\xe9\x81\x93"), (Pieces{"\xe4\xbf\xa1", "\xe9\x81\x93"}));  // 信道
}

}  // namespace
}  // namespace k26
