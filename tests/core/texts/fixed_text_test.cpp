#include "core/texts/fixed_text.h"

#include <gtest/gtest.h>

namespace k26 {
namespace {

using namespace std::string_literals;

TEST(TrimAtNull, RemovesTrailingBlanksThenCutsAtTheFirstNul) {
    const struct {
        std::string field;
        std::string text;
    } cases[] = {
        {"AB\0xy  "s, "AB"},
        {"ABC   ", "ABC"},
        {"AB \0   "s, "AB "},   // blanks in front of the NUL stay
        {"\0      "s, ""},      // a default field: NUL and blanks
        {"       ", ""},         // a default field of blanks only
        {"", ""},
        {" A B", " A B"},        // leading and inner blanks stay
        {"A\0B\0C"s, "A"},       // the first NUL decides
        {"AB\0  x"s, "AB"},      // no trailing blank to remove: cut at NUL
        {"AB\t", "AB\t"},        // only blanks are trimmed
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.field));
        EXPECT_EQ(TrimAtNull(c.field), c.text);
    }
}

TEST(TrimAtNull, ReadsAFixedWidthField) {
    std::array<char, 7> name{'K', '2', '6', '\0', ' ', ' ', ' '};
    EXPECT_EQ(TrimAtNull(name), "K26");
    name = {'W', 'e', 'l', 'c', 'o', 'm', 'e'};
    EXPECT_EQ(TrimAtNull(name), "Welcome");
}

}  // namespace
}  // namespace k26
