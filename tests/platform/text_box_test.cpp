/*
 * Tests TextBox, a line edit that checks incoming text against a character filter, an optional
 * acceptor and a length limit. It must do so on every path text can enter: keys, paste, insert,
 * drag and drop, and input-method commit. Text set from code is stored unchanged. The helpers
 * Type, Paste, Drop and Commit feed those paths. Other groups check that clipboard keys are
 * refused unless allowed and that context menus can be suppressed. The focus rules (Enter moves
 * on, tab after each accepted character, select all on focus, got and lost focus callbacks) are
 * checked in a shown, active window built by the TextBoxFocus fixture.
 */
#include "platform/text_box.h"

#include <QApplication>
#include <algorithm>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include "support/qt/ui_test_fixture.h"
#include "support/text_edit_print.h"

#include "platform/focus_rules.h"
#include "support/qt/waits.h"

namespace k26 {
namespace {

// Typed key by key; characters outside ASCII come as the text of a key press,
// as an input method or a keyboard layout delivers them.
void Type(QWidget& box, const QString& typed) {
    for (QChar c : typed) {
        // keyClicks maps an ASCII character to its own key. Other characters get a KeyPress with
        // Qt::Key_unknown carrying the character as text, and no release.
        if (c.unicode() < 128) {
            QTest::keyClicks(&box, QString(c));
        } else {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(&box, &press);
        }
    }
}

void Paste(TextBox& box, const QString& clip) {
    // Overwrites the application clipboard, so a test that needs a clipboard value must set it
    // after any call to Paste.
    QGuiApplication::clipboard()->setText(clip);
    box.paste();
}

void Drop(TextBox& box, const QString& dropped) {
    QMimeData mime;
    mime.setText(dropped);
    // Dropping near the right edge puts the text after the last character, which is why the
    // dropped digit ends up at the end.
    const QPoint at(box.width() - 2, box.height() / 2);  // after the last character
    // The drag enter is sent before the drop, in the order a real drag delivers them.
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&box, &enter);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&box, &drop);
}

void Commit(TextBox& box, const QString& committed) {
    // Only a commit string is set, with no preedit, so the text arrives as finished input-method
    // text.
    QInputMethodEvent event;
    event.setCommitString(committed);
    QCoreApplication::sendEvent(&box, &event);
}

// Every way text comes in goes through the same filter.
using TextBoxFilter = test::UiTest;
using TextBoxKeys = test::UiTest;
using TextBoxMenu = test::UiTest;

TEST_F(TextBoxFilter, RefusedCharactersAreRefusedOnEveryInputPath) {
    TextBox box;
    box.resize(200, 24);
    // Filters combined with | keep a character that any of them keeps, here digits and the dot.
    box.SetFilter(CharFilter::Digits() | CharFilter::Chars("."));
    QTest::keyClicks(&box, "1a2");
    EXPECT_EQ(box.Text(), QStringLiteral("12"));
    Paste(box, QStringLiteral("3x4"));
    EXPECT_EQ(box.Text(), QStringLiteral("1234"));
    box.insert(QStringLiteral("5b"));
    EXPECT_EQ(box.Text(), QStringLiteral("12345"));
    Drop(box, QStringLiteral("6-"));
    EXPECT_EQ(box.Text(), QStringLiteral("123456"));
    // The Chinese character is refused and the 7 after it is kept.
    Commit(box, QStringLiteral("\u4e2d7"));
    EXPECT_EQ(box.Text(), QStringLiteral("1234567"));
    Paste(box, QStringLiteral("abc"));  // nothing of it: no change at all
    EXPECT_EQ(box.Text(), QStringLiteral("1234567"));
}

// Each case is both typed and pasted into fresh boxes, and both must keep the same characters.
TEST_F(TextBoxFilter, CharacterClasses) {
    struct Case {
        CharFilter filter;
        const char* typed;
        const char* kept;
    };
    // UpperCase turns the letters the filter keeps into capitals, as "aG1f" gives "A1F", and a
    // letter outside the class, such as G or e, is still refused. Except removes characters from a
    // class. AboveAscii keeps only characters above code 126. A default CharFilter keeps nothing.
    const Case cases[] = {
        {CharFilter::Digits(), "0a9 .", "09"},
        {CharFilter::HexDigits(), "09afAFgG", "09afAF"},
        {CharFilter::HexDigits().UpperCase(), "aG1f", "A1F"},
        {CharFilter::DtmfDigits().UpperCase(), "1*#abde", "1*#ABD"},
        {CharFilter::Digits() | CharFilter::Letters().UpperCase(), "a1Z-", "A1Z"},
        {CharFilter::PrintableAscii(), "a ~\u00e9", "a ~"},
        {CharFilter::PrintableAscii().Except("\\~"), "a\\b~c", "abc"},
        {CharFilter::AnyText(), "a\u00e9", "a\u00e9"},
        {CharFilter::AboveAscii(), "a\u00e9~\u4e2d", "\u00e9\u4e2d"},
        {CharFilter::PrintableAscii().Except("\\~") | CharFilter::AboveAscii(), "a\\\u00e9~\u4e2d", "a\u00e9\u4e2d"},
        {CharFilter(), "abc", ""},
    };
    for (const Case& c : cases) {
        TextBox box;
        box.SetFilter(c.filter);
        Type(box, QString::fromUtf8(c.typed));
        EXPECT_EQ(box.Text(), QString::fromUtf8(c.kept)) << c.typed;
        TextBox pasted;
        pasted.SetFilter(c.filter);
        Paste(pasted, QString::fromUtf8(c.typed));
        EXPECT_EQ(pasted.Text(), QString::fromUtf8(c.kept)) << "pasted " << c.typed;
    }
}

TEST_F(TextBoxFilter, AnAcceptorRefusesInputOnEveryPath) {
    TextBox box;
    std::vector<QString> asked;
    // Takes a text of at most 3 characters.
    box.SetAcceptor([&](const QString& proposed, const TextEdit&) {
        asked.push_back(proposed);
        return proposed.size() <= 3;
    });
    // SetText skips the acceptor, so even five characters are stored, and asked stays empty.
    box.SetText(QStringLiteral("12345"));  // code is not asked
    EXPECT_TRUE(asked.empty());
    box.SetText(QStringLiteral("ab"));
    QTest::keyClick(&box, Qt::Key_End);
    QTest::keyClicks(&box, "c");
    QTest::keyClicks(&box, "d");  // would make 4
    EXPECT_EQ(box.Text(), QStringLiteral("abc"));
    // The paste and the insert would each make four characters, so both are refused.
    Paste(box, QStringLiteral("x"));
    box.insert(QStringLiteral("y"));
    EXPECT_EQ(box.Text(), QStringLiteral("abc"));
    QTest::keyClick(&box, Qt::Key_Backspace);  // shorter: taken
    EXPECT_EQ(box.Text(), QStringLiteral("ab"));
    // The first text asked is "abc" from the typed c, since neither SetText call asked.
    EXPECT_EQ(asked.front(), QStringLiteral("abc"));
}

// The box tells each edit as the user made it, from where the selection or
// the cursor stood before it and where the cursor stands after it, also
// among equal characters; the acceptor is asked with it, after the filter.
TEST_F(TextBoxFilter, KnowsEachEditAsItWasMade) {
    // The expected edits read as {position, count removed, text inserted}. Traced: "1112" with the
    // cursor at 1, Backspace gives {0,1,""} and "112" with the cursor at 0. Right then Delete
    // gives {1,1,""} and "12". Typing 1 at 1 gives {1,0,"1"} and "112". The paste over positions 0
    // to 1 gives {0,2,"22"} and "222".
    TextBox box;
    box.SetFilter(CharFilter::Digits());
    std::vector<TextEdit> asked;
    std::vector<std::optional<TextEdit>> made;
    box.SetAcceptor([&](const QString&, const TextEdit& edit) {
        asked.push_back(edit);
        return true;
    });
    box.SetOnEdit([&](const std::optional<TextEdit>& edit) { made.push_back(edit); });
    box.SetText(QStringLiteral("1112"));
    QTest::keyClick(&box, Qt::Key_Home);
    QTest::keyClick(&box, Qt::Key_Right);
    QTest::keyClick(&box, Qt::Key_Backspace);  // the first 1
    QTest::keyClick(&box, Qt::Key_Right);
    QTest::keyClick(&box, Qt::Key_Delete);     // the last 1
    QTest::keyClicks(&box, "1");               // in front of the 2
    box.setSelection(0, 2);
    Paste(box, QStringLiteral("a2b2"));        // filtered: 22 for the selection
    EXPECT_EQ(box.Text(), QStringLiteral("222"));
    const std::vector<TextEdit> edits = {{0, 1, ""}, {1, 1, ""}, {1, 0, "1"}, {0, 2, "22"}};
    // (A filtered input is asked again as the box takes what is left of it.)
    asked.erase(std::unique(asked.begin(), asked.end()), asked.end());
    EXPECT_EQ(asked, edits);
    // made has one entry for SetText plus one for each of the four edits.
    ASSERT_EQ(made.size(), 5u);
    EXPECT_EQ(made[0], std::nullopt);  // text from code
    for (std::size_t i = 0; i < edits.size(); ++i) EXPECT_EQ(made[i + 1], edits[i]);
}

TEST_F(TextBoxFilter, LengthLimitsInputButNeverStoredText) {
    TextBox box;
    box.SetFilter(CharFilter::Digits());
    box.SetMaxLength(3);
    // The limit of 3 does not cut text set from code.
    box.SetText(QStringLiteral("123456"));
    EXPECT_EQ(box.Text(), QStringLiteral("123456"));
    QTest::keyClick(&box, Qt::Key_End);
    // The box already holds more than the limit, so any added character is refused.
    QTest::keyClicks(&box, "7");
    EXPECT_EQ(box.Text(), QStringLiteral("123456"));
    // Removing a character is taken although the text is still over the limit.
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.Text(), QStringLiteral("12345"));
    box.selectAll();
    QTest::keyClicks(&box, "9876");
    // The selection is replaced, so the box is empty before typing and only the first three of the
    // four digits fit.
    EXPECT_EQ(box.Text(), QStringLiteral("987"));
    box.SetText(QStringLiteral("1"));
    Paste(box, QStringLiteral("2345"));  // only what fits
    // "1" is already in the box, so only "23" of the paste fits under the limit of 3.
    EXPECT_EQ(box.Text(), QStringLiteral("123"));
}

TEST_F(TextBoxFilter, TextFromCodeIsStoredAsItIs) {
    TextBox box;
    box.SetFilter(CharFilter::Digits());
    int changes = 0;
    box.SetOnChange([&] { ++changes; });
    // Both SetText and the QLineEdit name setText skip the filter.
    box.SetText(QStringLiteral("ab~"));
    box.setText(QStringLiteral("ab~c"));  // the QLineEdit name as well
    EXPECT_EQ(box.Text(), QStringLiteral("ab~c"));
    QTest::keyClick(&box, Qt::Key_End);
    QTest::keyClicks(&box, "x1");
    EXPECT_EQ(box.Text(), QStringLiteral("ab~c1"));
    // Three changes: the two texts from code and the typed 1. The refused x changes nothing and is
    // not counted.
    EXPECT_EQ(changes, 3);
}

// Clipboard keys are refused by default: Ctrl+C and Ctrl+X leave the text and the clipboard's "zz"
// alone, and Ctrl+V and Shift+Insert paste nothing.
TEST_F(TextBoxKeys, ClipboardKeysAreRefused) {
    TextBox box;
    box.SetText(QStringLiteral("abc"));
    QGuiApplication::clipboard()->setText(QStringLiteral("zz"));
    box.selectAll();
    QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(&box, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(box.Text(), QStringLiteral("abc"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("zz"));
    QTest::keyClick(&box, Qt::Key_End);
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(&box, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(box.Text(), QStringLiteral("abc"));

    // Once refusing is off, Ctrl+V pastes the clipboard at the end.
    box.SetRefuseClipboardKeys(false);
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box.Text(), QStringLiteral("abczz"));
}

// Boxes in a shown, active window, for the focus rules.
class TextBoxFocus : public test::UiTest {
protected:
    // The boxes are children of window, added to the layout in order. Focus events need an active
    // window, so SetUp waits for it, and a failed wait ends the test there. The first box starts
    // with the focus.
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        for (auto*& b : boxes) {
            b = new TextBox(&window);
            layout->addWidget(b);
        }
        window.show();
        window.activateWindow();
        ASSERT_TRUE(test::WaitUntilActive(window));
        boxes[0]->setFocus(Qt::OtherFocusReason);
    }

    QWidget window;
    // Filled in SetUp; window owns the boxes.
    TextBox* boxes[3] = {};
};

// Return and keypad Enter each move the focus to the next box.
TEST_F(TextBoxFocus, EnterMovesToTheNextControl) {
    QTest::keyClick(boxes[0], Qt::Key_Return);
    EXPECT_TRUE(boxes[1]->hasFocus());
    QTest::keyClick(boxes[1], Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(boxes[2]->hasFocus());

    int enters = 0;
    // With an OnEnter callback the callback runs and the focus stays on the box.
    boxes[2]->SetOnEnter([&] { ++enters; });
    QTest::keyClick(boxes[2], Qt::Key_Return);
    EXPECT_EQ(enters, 1);
    EXPECT_TRUE(boxes[2]->hasFocus());
    // With no callback and moving turned off, Enter leaves the focus where it is.
    boxes[2]->SetOnEnter({});
    boxes[2]->SetEnterMovesFocus(false);
    QTest::keyClick(boxes[2], Qt::Key_Return);
    EXPECT_TRUE(boxes[2]->hasFocus());
}

// Each key goes to whichever widget has the focus at that moment. a lands in box 0, which moves
// the focus on. The refused ~ keeps it on box 1. b lands in box 1 and moves the focus to box 2.
TEST_F(TextBoxFocus, TabAfterEveryAcceptedCharacter) {
    for (TextBox* b : boxes) {
        b->SetTabAfterChar(true);
        b->SetFilter(CharFilter::PrintableAscii().Except("\\~"));
    }
    QTest::keyClicks(QApplication::focusWidget(), "a");
    QTest::keyClicks(QApplication::focusWidget(), "~");  // refused: the focus stays
    QTest::keyClicks(QApplication::focusWidget(), "b");
    EXPECT_EQ(boxes[0]->Text(), QStringLiteral("a"));
    EXPECT_EQ(boxes[1]->Text(), QStringLiteral("b"));
    EXPECT_TRUE(boxes[2]->hasFocus());
    // A character above code 126, typed on a key of its own, is taken
    // without moving on.
    boxes[2]->SetFilter(CharFilter::AboveAscii());
    QTest::sendKeyEvent(QTest::Click, boxes[2], Qt::Key_unknown, QStringLiteral("\u00e9"), Qt::NoModifier);
    EXPECT_EQ(boxes[2]->Text(), QStringLiteral("\u00e9"));
    EXPECT_TRUE(boxes[2]->hasFocus());
}

TEST_F(TextBoxFocus, SelectAllWhenTheFocusComes) {
    boxes[1]->SetText(QStringLiteral("145.50000"));
    boxes[1]->SetSelectAllOnFocus(true);
    boxes[1]->setFocus(Qt::OtherFocusReason);
    // Only the box set to select all gets a selection when the focus comes.
    EXPECT_EQ(boxes[1]->selectedText(), QStringLiteral("145.50000"));
    boxes[2]->SetText(QStringLiteral("abc"));
    boxes[2]->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(boxes[2]->selectedText(), QString());
}

TEST_F(TextBoxFocus, SelectAllHoweverTheFocusComes) {
    // deselect after SetText, so any selection seen later comes from the focus arriving.
    const auto prepare = [](TextBox* b) {
        b->SetSelectAllOnFocus(true);
        b->SetText(QStringLiteral("136.00000"));
        b->deselect();
    };
    // By the keyboard and by code.
    for (const Qt::FocusReason reason : {Qt::TabFocusReason, Qt::BacktabFocusReason,
                                         Qt::ShortcutFocusReason, Qt::OtherFocusReason}) {
        SCOPED_TRACE(reason);
        // Box 0 takes the focus first so box 1 gets a real focus-in on each round.
        boxes[0]->setFocus(Qt::OtherFocusReason);
        prepare(boxes[1]);
        boxes[1]->setFocus(reason);
        EXPECT_EQ(boxes[1]->selectedText(), QStringLiteral("136.00000"));
    }

    // With its window coming back to the front (after a message box).
    prepare(boxes[1]);
    boxes[1]->setFocus(Qt::OtherFocusReason);
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(test::WaitUntilActive(other));
    // The selection is cleared while the other window is in front. It must come back when window
    // is active again.
    boxes[1]->deselect();
    window.activateWindow();
    ASSERT_TRUE(test::WaitUntilActive(window));
    ASSERT_TRUE(boxes[1]->hasFocus());
    EXPECT_EQ(boxes[1]->selectedText(), QStringLiteral("136.00000"));

    // With a new window opening on it, as a dialog opens on its first box:
    // typing then replaces the text.
    QWidget dialog;
    auto* first = new TextBox(&dialog);
    prepare(first);
    // The focus is set before the dialog is shown, so the selection has to come as the window
    // comes up.
    first->setFocus(Qt::OtherFocusReason);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(test::WaitUntilActive(dialog));
    ASSERT_TRUE(first->hasFocus());
    EXPECT_EQ(first->selectedText(), QStringLiteral("136.00000"));
    QTest::keyClicks(first, "145.5");
    EXPECT_EQ(first->Text(), QStringLiteral("145.5"));
}

// Switching to another window is neither a loss nor, on return, a new gain. Only moving to another
// box inside the window counts as lost.
TEST_F(TextBoxFocus, LostFocusOnlyForMovesInsideTheWindow) {
    int got = 0;
    int lost = 0;
    boxes[1]->SetOnGotFocus([&] { ++got; });
    boxes[1]->SetOnLostFocus([&] { ++lost; });
    boxes[1]->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(got, 1);

    QWidget other;  // another window, as a message box would be
    other.show();
    other.activateWindow();
    ASSERT_TRUE(test::WaitUntilActive(other));
    EXPECT_EQ(lost, 0);
    window.activateWindow();
    ASSERT_TRUE(test::WaitUntilActive(window));
    EXPECT_TRUE(boxes[1]->hasFocus());
    EXPECT_EQ(got, 1);

    boxes[2]->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(lost, 1);
}

TEST_F(TextBoxMenu, SuppressedContextMenuShowsNoMenu) {
    QWidget window;
    TextBox box(&window);
    window.show();
    ASSERT_TRUE(test::WaitUntilExposed(window));
    // The event carries the box-local point and the same point mapped to the screen.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), box.mapToGlobal(QPoint(5, 5)));

    SuppressContextMenu(&box);
    QCoreApplication::sendEvent(&box, &event);
    // No popup is active, so the suppressed box showed no menu.
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    RestoreContextMenu(&box);
    QCoreApplication::sendEvent(&box, &event);
    QWidget* menu = QApplication::activePopupWidget();
    EXPECT_NE(menu, nullptr);
    // Closes the restored menu so it does not stay up after the test.
    if (menu) menu->close();
}

}  // namespace
}  // namespace k26
