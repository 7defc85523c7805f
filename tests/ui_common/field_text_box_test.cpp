// The text boxes of fixed-width fields. A box refuses what comes in, typed
// or pasted, unless it can be stored whole in the interface's code page and
// in the field's width, and the field then keeps its bytes (the dialogs' key
// filters take ASCII only; this is the guard behind them). The boxed row:
// one character a box, the focus walking along the row and stopping at its
// end.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <string>

#include "core/state/program_state.h"
#include "platform/char_filter.h"
#include "platform/text_box.h"
#include "support/qt/ui_test_fixture.h"
#include "support/qt/waits.h"
#include "ui/common/field_text_box.h"

namespace k26::test {
namespace {

// The four boxes of a four-byte field, then the control that follows the
// row (the focus chain is the order of creation), in a shown, active window.
class KitBoxedRow : public UiTest {
protected:
    void SetUp() override {
        for (TextBox*& b : boxes) b = NewBox();
        next = NewBox();
        row.Attach({boxes[0], boxes[1], boxes[2], boxes[3]});
        row.Show(std::string(), 4, true);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(WaitUntilActive(window));
    }

    TextBox* NewBox() {
        auto* box = new TextBox(&window);
        box->setGeometry(10, top_, 120, 24);
        top_ += 30;
        return box;
    }

    QString Texts() const {
        QString all;
        for (const TextBox* b : boxes) all += b->Text().isEmpty() ? QStringLiteral("_") : b->Text();
        return all;
    }

    QWidget window;
    TextBox* boxes[4] = {};
    TextBox* next = nullptr;
    FieldTextBoxes row;

private:
    int top_ = 10;
};

TEST_F(KitBoxedRow, TheLastBoxSendsNoTab) {
    const struct {
        int from;
        const char* typed;
        const char* shown;
        int focus;  // the box that has the focus after typing
    } cases[] = {
        {0, "abcdef", "abcd", 3},
        {0, "ab", "ab__", 2},
        {2, "xyz", "__xy", 3},
        {3, "qz", "___q", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        row.Show(std::string(), 4, true);
        next->SetText(QString());
        boxes[c.from]->setFocus(Qt::TabFocusReason);
        for (const char* t = c.typed; *t; ++t) QTest::keyClick(QApplication::focusWidget(), *t);
        EXPECT_EQ(Texts(), QString::fromLatin1(c.shown));
        EXPECT_TRUE(boxes[c.focus]->hasFocus());
        EXPECT_EQ(next->Text(), QString());
        // An empty box stores a blank.
        const FixedText<4> stored = row.Field<4>();
        EXPECT_EQ(QString::fromLatin1(stored.data(), 4).replace(' ', '_'), QString::fromLatin1(c.shown));
    }
}

TEST_F(KitBoxedRow, EachBoxTakesOneCharacterAndSelectsItWhenTheFocusComes) {
    for (const TextBox* b : boxes) EXPECT_EQ(b->MaxLength(), 1);
    row.Show(std::string("wxyz"), 4, true);
    boxes[0]->setFocus(Qt::OtherFocusReason);
    boxes[1]->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(boxes[1]->selectedText(), QStringLiteral("x"));
    // Typing over the selection replaces the character and moves on.
    QTest::keyClick(boxes[1], 'k');
    EXPECT_EQ(Texts(), QStringLiteral("wkyz"));
    EXPECT_TRUE(boxes[2]->hasFocus());
    EXPECT_EQ(boxes[2]->selectedText(), QStringLiteral("y"));
}

// An undo brings back a character that no longer fits the field: in GBK
// 中 in box 1 (a blank, then its two bytes), deleted again, and 中 in box
// 2; box 1's undo would make five bytes of the four. The box keeps what
// the boxes can store, and shows it.
TEST_F(KitBoxedRow, AnUndoThatNoLongerFitsIsNotShown) {
    UseLanguage(2);
    for (TextBox* b : boxes) b->SetFilter(CharFilter::AnyText());
    row.Show(std::string(), 4, true);
    const auto type = [](TextBox* box, const QString& text) {
        box->setFocus(Qt::OtherFocusReason);
        box->selectAll();
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, text, Qt::NoModifier);
    };
    type(boxes[1], QStringLiteral("\u4E2D"));
    EXPECT_EQ(std::string(row.Field<4>().data(), 4), " \xD6\xD0 ");
    boxes[1]->end(false);
    QTest::keyClick(boxes[1], Qt::Key_Backspace);
    type(boxes[2], QStringLiteral("\u4E2D"));
    ASSERT_EQ(std::string(row.Field<4>().data(), 4), "  \xD6\xD0");
    boxes[1]->undo();
    EXPECT_EQ(Texts(), QStringLiteral("__\u4E2D_"));
    EXPECT_EQ(std::string(row.Field<4>().data(), 4), "  \xD6\xD0");
}

// A value the dialog rewrites goes into the box as the text its bytes show
// in the field's code page, and OK stores those bytes.
using KitTextBox = UiTest;

TEST_F(KitTextBox, TakesRewrittenBytes) {
    const struct {
        int language;
        const char* shown;
        const char* rewritten;
        const char* text;  // UTF-8
    } cases[] = {
        {1, "12", "012", "012"},
        {1, "A*1", "A#1", "A#1"},
        {2, "12", "\xD6\xD0" "1", "\u4E2D1"},
        {1, "\xD6", "\xD6\xD0", "\u00D6\u00D0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rewritten);
        Program().UiLanguage = c.language;
        TextBox box;
        FieldTextBox field;
        field.Attach(&box);
        field.Show(c.shown, 6);
        field.SetBytes(c.rewritten);
        EXPECT_EQ(box.Text(), QString::fromUtf8(c.text));
        EXPECT_EQ(field.Bytes(), c.rewritten);
        EXPECT_TRUE(field.Edited());
    }
}

using FieldTextBoxTest = UiTest;

// 0x81 0x8D in English: two characters the code page lacks, side by side.
// The box deletes the one the user deleted; an undo names no edit and
// brings back the bytes of the text it shows; text from code is followed.
TEST_F(FieldTextBoxTest, EditsUndoAndTextFromCodeReachTheField) {
    UseLanguage(1);
    TextBox box;
    FieldTextBox field;
    field.Attach(&box);
    field.Show(std::string("\x81\x8D" "B"), 7);
    QTest::keyClick(&box, Qt::Key_Home);
    QTest::keyClick(&box, Qt::Key_Right);
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(field.Bytes(), "\x8D" "B");
    QTest::keyClick(&box, Qt::Key_End);
    QTest::keyClicks(&box, "x");
    EXPECT_EQ(field.Bytes(), "\x8D" "Bx");
    box.undo();  // the x
    EXPECT_EQ(field.Bytes(), "\x8D" "B");
    box.undo();  // the Backspace
    EXPECT_EQ(box.Text(), QStringLiteral("\uFFFD\uFFFDB"));
    EXPECT_EQ(field.Bytes(), "\x81\x8D" "B");
    EXPECT_FALSE(field.Edited());
    box.SetText(QStringLiteral("\uFFFD\uFFFDBC"));
    EXPECT_EQ(field.Bytes(), "\x81\x8D" "BC");
    // A character without bytes that code puts in is left out of the field
    // and the box.
    box.SetText(QStringLiteral("\u4E2D\uFFFD\uFFFDBC"));
    EXPECT_EQ(field.Bytes(), "\x81\x8D" "BC");
    EXPECT_EQ(box.Text(), QStringLiteral("\uFFFD\uFFFDBC"));
    // Text longer than the field: the box shows what the field stores, and
    // a Backspace at its end works.
    box.SetText(QStringLiteral("ABCDEFGH"));
    EXPECT_EQ(box.Text(), QStringLiteral("ABCDEFG"));
    EXPECT_EQ(field.Bytes(), "ABCDEFG");
    QTest::keyClick(&box, Qt::Key_End);
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.Text(), QStringLiteral("ABCDEF"));
    EXPECT_EQ(field.Bytes(), "ABCDEF");
}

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
