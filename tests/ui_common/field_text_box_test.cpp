// A text box that edits a fixed-width field: what comes in, typed or
// pasted, must be storable whole in the interface's code page and in the
// field's width, else it is refused and the field keeps its bytes. (The
// dialogs' key filters take ASCII only; this is the guard behind them.)
#include <gtest/gtest.h>

#include <QTest>
#include <string>

#include "platform/char_filter.h"
#include "platform/text_box.h"
#include "support/qt/ui_test_fixture.h"
#include "ui/common/field_text_box.h"

namespace k26::test {
namespace {

using FieldTextBoxTest = UiTest;

TEST_F(FieldTextBoxTest, InputTheCodePageOrTheWidthCannotHoldIsRefused) {
    const struct {
        const char* what;
        int language;  // 1 English (Windows-1252), 2 Chinese (GBK)
        std::string stored;
        const char* typed;  // UTF-8
        std::string bytes;  // what the box stores afterwards
    } cases[] = {
        // U+4E2D: two bytes in GBK; Windows-1252 has no such character.
        {"a Chinese character in English", 1, "AB", "\xE4\xB8\xAD", "AB"},
        {"a Chinese character in Chinese", 2, "AB", "\xE4\xB8\xAD", "AB\xD6\xD0"},
        {"a Windows-1252 letter in English", 1, "AB", "\xC3\xA9", "AB\xE9"},
        {"a Chinese character one byte short of room", 2, "ABCDEF", "\xE4\xB8\xAD", "ABCDEF"},
    };
    for (const bool paste : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (paste ? ", pasted" : ", typed"));
            UseLanguage(c.language);
            TextBox box;
            // The box lets every character through: the field alone decides.
            box.SetFilter(CharFilter::AnyText());
            FieldTextBox field;
            field.Attach(&box);
            field.Show(c.stored, 7);
            box.setFocus();
            box.end(false);
            const QString typed = QString::fromUtf8(c.typed);
            if (paste) {
                box.insert(typed);
            } else {
                // A character with no key of its own, as an input method brings it.
                QTest::sendKeyEvent(QTest::Click, &box, Qt::Key_unknown, typed, Qt::NoModifier);
            }
            EXPECT_EQ(field.Bytes(), c.bytes);
            EXPECT_EQ(field.Edited(), c.bytes != c.stored);
        }
    }
}

}  // namespace
}  // namespace k26::test
