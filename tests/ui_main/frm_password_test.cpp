// The programming-password dialog: its load, the masked four-character box,
// OK and Cancel from the Program menu, and the answer to the link's request
// within a read.
#include "ui/main/frm_password.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <optional>

#include "core/texts/lang_text.h"
#include "frm_dialog_fixture.h"
#include "frm_progress_harness.h"
#include "link/link_state.h"
#include "platform/text_box.h"
#include "platform/twips.h"
#include "support/qt/waits.h"

namespace k26::test {
namespace {

// Adds nothing of its own; the tests drive the fixture's scripted services_ and the shared Link()
// state.
class FrmPassWordTest : public FrmDialogFixture {};

// Turns a text-table entry into a QString so it can be compared with widget texts.
QString Lang(int id) { return QString::fromStdString(GetLangText(id)); }

// The user types `text` into the box and presses OK; nullopt: Cancel.
ScriptedModalDialogs::Action Answer(std::optional<QString> text) {
    // The text is captured by value because the action runs later, once the dialog is shown.
    return [text](QDialog& d) {
        auto& dialog = dynamic_cast<FrmPassWord&>(d);
        if (!text) {
            dialog.CommandCancel->click();
            return;
        }
        // Select-all and Backspace first clear the preloaded last password; an empty QString then
        // leaves the box empty before OK.
        dialog.Text1->selectAll();
        QTest::keyClick(dialog.Text1, Qt::Key_Backspace);
        QTest::keyClicks(dialog.Text1, *text);
        dialog.CommandOK->click();
    };
}

TEST_F(FrmPassWordTest, LoadsWithTheLastPasswordMaskedAndItsTexts) {
    // PasswordDialogOk is set to -1 before each load, so reading 0 afterwards shows that the load
    // itself resets it.
    for (int language : {1, 2}) {
        UseLanguage(language);
        Link().EnteredPassword = "Ab1";
        Link().PasswordDialogOk = -1;
        FrmPassWord dialog;
        SCOPED_TRACE(language);
        EXPECT_EQ(Link().PasswordDialogOk, 0);
        EXPECT_EQ(dialog.windowTitle(), Lang(3100));
        EXPECT_EQ(dialog.Label1->text(), Lang(3101));
        EXPECT_EQ(dialog.CommandOK->text(), Lang(101));
        EXPECT_EQ(dialog.CommandCancel->text(), Lang(102));
        EXPECT_EQ(dialog.Text1->Text(), QStringLiteral("Ab1"));
        // Shown as stars, never in clear.
        EXPECT_EQ(dialog.Text1->echoMode(), QLineEdit::Password);
        // Three characters, "Ab1", give three stars.
        EXPECT_EQ(dialog.Text1->displayText(), QStringLiteral("***"));
        // The prompt ends just left of the box.
        const int gap = dialog.Text1->x() - (dialog.Label1->x() + dialog.Label1->width());
        EXPECT_EQ(gap, TwipsToPixelsX(50));
    }
}

// The dialog opens with the last password selected: what the user types
// replaces it, also after a wrong password of four characters.
TEST_F(FrmPassWordTest, TypingReplacesTheLastPassword) {
    const struct {
        const char* last;
        const char* typed;
        const char* entered;
    } cases[] = {
        {"WXYZ", "AB12", "AB12"},
        {"ZZ", "a", "a"},
        {"", "abc", "abc"},
        {"WXYZ", "", "WXYZ"},  // OK at once keeps it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Link().EnteredPassword = c.last;
        QString selected;
        bool focused = false;
        // Captures by reference and must be queued before EnterProgrammingPassword, because it
        // runs inside that call's modal show.
        services_.modal.actions.push_back([&](QDialog& d) {
            auto& dialog = dynamic_cast<FrmPassWord&>(d);
            // A failed ASSERT here leaves only the lambda, not the test.
            ASSERT_TRUE(WaitUntilActive(dialog));
            focused = QApplication::focusWidget() == dialog.Text1;
            selected = dialog.Text1->selectedText();
            // Keys go to whatever has focus, not to Text1, so an empty "typed" (the last case)
            // sends nothing and OK keeps "WXYZ".
            for (const char* t = c.typed; *t; ++t) QTest::keyClick(QApplication::focusWidget(), *t);
            dialog.CommandOK->click();
        });
        EXPECT_TRUE(EnterProgrammingPassword());
        EXPECT_TRUE(focused);
        EXPECT_EQ(selected, QString::fromLatin1(c.last));
        EXPECT_EQ(Link().EnteredPassword, c.entered);
    }
}

// "abcde" stops at "abcd". After "ab", inserting "xyz" fills only the two free places, which gives
// "abxy".
TEST_F(FrmPassWordTest, TheBoxNeverTakesAFifthCharacter) {
    FrmPassWord dialog;
    QTest::keyClicks(dialog.Text1, QStringLiteral("abcde"));
    EXPECT_EQ(dialog.Text1->Text(), QStringLiteral("abcd"));
    dialog.Text1->SetText(QStringLiteral("ab"));
    dialog.Text1->end(false);
    dialog.Text1->insert(QStringLiteral("xyz"));
    EXPECT_EQ(dialog.Text1->Text(), QStringLiteral("abxy"));
}

// The clipboard is seeded with "before", so any copy through copy(), Ctrl+C, Ctrl+X or Ctrl+Insert
// would change it. The cut must not remove "Zq9" either.
TEST_F(FrmPassWordTest, TheMaskedTextCannotBeCopiedOut) {
    FrmPassWord dialog;
    dialog.Text1->SetText(QStringLiteral("Zq9"));
    QApplication::clipboard()->setText(QStringLiteral("before"));
    dialog.Text1->selectAll();
    dialog.Text1->copy();
    QTest::keyClick(dialog.Text1, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(dialog.Text1, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(dialog.Text1, Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("before"));
    EXPECT_EQ(dialog.Text1->Text(), QStringLiteral("Zq9"));
}

TEST_F(FrmPassWordTest, ProgramMenuCommandKeepsTheTrimmedEntryOnOkOnly) {
    const struct {
        const char* before;
        std::optional<QString> typed;  // nullopt: Cancel
        bool ok;
        const char* after;
    } cases[] = {
        {"", QStringLiteral("abc "), true, "abc"},  // the trailing blank goes
        {"old", QStringLiteral("NeW"), true, "NeW"},
        {"old", QString(), true, ""},  // an empty entry clears it
        {"old", std::nullopt, false, "old"},
    };
    // On OK the trimmed entry is stored and PasswordDialogOk ends at -1. On Cancel the old value
    // stays and the flag stays 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.after);
        Link().EnteredPassword = c.before;
        services_.modal.actions.push_back(Answer(c.typed));
        EXPECT_EQ(EnterProgrammingPassword(), c.ok);
        EXPECT_EQ(Link().EnteredPassword, c.after);
        EXPECT_EQ(Link().PasswordDialogOk, c.ok ? -1 : 0);
    }
    // One show per case, four in all.
    EXPECT_EQ(services_.modal.shown.size(), 4);
    EXPECT_EQ(services_.modal.shown.front(), QStringLiteral("FrmPassWord"));
}

TEST_F(FrmPassWordTest, EscIsCancel) {
    Link().EnteredPassword = "keep";
    services_.modal.actions.push_back([](QDialog& d) {
        auto& dialog = dynamic_cast<FrmPassWord&>(d);
        QTest::keyClicks(dialog.Text1, QStringLiteral("x"));
        // "x" is typed first, so the kept "keep" proves Escape discards the edit like Cancel.
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    EXPECT_FALSE(EnterProgrammingPassword());
    EXPECT_EQ(Link().EnteredPassword, "keep");
}

// ---- the password step of a read ----------------------------------------------

class PasswordTransferTest : public FrmDialogFixture {
protected:
    ProgressLinkHarness rig;

    // The outer optional says whether a password dialog is expected, and the inner one goes to
    // Answer (nullopt: Cancel). The progress window's action comes first because the password
    // dialog opens over it.
    void Read(std::optional<std::optional<QString>> passwordAnswer) {
        services_.modal.actions.push_back([](QDialog& d) { WaitUntilClosed(d); });
        if (passwordAnswer) services_.modal.actions.push_back(Answer(*passwordAnswer));
        rig.messages.clear();
        rig.radio.ClearLog();
        rig.ReadWithProgress();
    }
    QString LastMessage() const { return rig.messages.empty() ? QString() : rig.messages.back().text; }
};

// Case matters: "ab" against "AB" fails with 2006 but is still stored as entered. Cancel stores
// nothing. Every case must leave the link idle.
TEST_F(PasswordTransferTest, TheDialogDecidesWhetherTheReadGoesOn) {
    const struct {
        const char* radio;
        std::optional<std::optional<QString>> answer;  // outer nullopt: no dialog expected
        int result;
        const char* entered;
    } cases[] = {
        {"", std::nullopt, 2004, ""},                          // no password: no dialog
        {"AB", std::optional<QString>(QStringLiteral("AB")), 2004, "AB"},
        {"ABC", std::optional<QString>(QStringLiteral("ABC ")), 2004, "ABC"},
        {"AB", std::optional<QString>(QStringLiteral("ab")), 2006, "ab"},  // case counts, no second try
        {"AB", std::optional<QString>(std::nullopt), 2006, ""},           // Cancel
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.radio + std::string("/") + c.entered);
        Link().EnteredPassword.clear();
        rig.passwordPosts = 0;
        rig.radio.SetPassword(c.radio);
        Read(c.answer);
        // One post when a dialog was scripted, none when the radio has no password.
        EXPECT_EQ(rig.passwordPosts, c.answer ? 1 : 0);
        EXPECT_EQ(LastMessage(), Lang(c.result));
        EXPECT_EQ(Link().EnteredPassword, c.entered);
        EXPECT_EQ(Link().LinkMode, kLinkIdle);
        // The frame after the first END must be PROGRAM.
        if (c.result == 2004 && c.answer) {
            // After the right entry the link starts again from END and
            // PROGRAM, and asks no more.
            const auto frames = rig.FrameNames();
            const auto end = std::find(frames.begin(), frames.end(), "END");
            ASSERT_NE(end, frames.end());
            ASSERT_NE(end + 1, frames.end());
            EXPECT_EQ(*(end + 1), "PROGRAM");
        }
    }
    // No scripted window was left open across all five reads.
    EXPECT_EQ(services_.modal.leftOpen, 0);
}

TEST_F(PasswordTransferTest, TheRightEntryServesTheNextReadWithoutTheDialog) {
    rig.radio.SetPassword("7x");
    Read(std::optional<QString>(QStringLiteral("7x")));
    ASSERT_EQ(LastMessage(), Lang(2004));
    rig.passwordPosts = 0;
    // No password action is queued here, so zero posts and text 2004 show that the stored "7x" was
    // sent without asking.
    Read(std::nullopt);
    EXPECT_EQ(rig.passwordPosts, 0);
    EXPECT_EQ(LastMessage(), Lang(2004));
}

TEST_F(PasswordTransferTest, TheDialogOpensWithTheLastEntry) {
    Link().EnteredPassword = "ZZ";
    rig.radio.SetPassword("AB");
    QString shownText;
    services_.modal.actions.push_back([](QDialog& d) { WaitUntilClosed(d); });
    services_.modal.actions.push_back([&](QDialog& d) {
        auto& dialog = dynamic_cast<FrmPassWord&>(d);
        shownText = dialog.Text1->Text();
        dialog.CommandCancel->click();
    });
    rig.ReadWithProgress();
    // The box shows "ZZ" on opening, and Cancel leaves it as the entry.
    EXPECT_EQ(shownText, QStringLiteral("ZZ"));
    EXPECT_EQ(Link().EnteredPassword, "ZZ");
}

}  // namespace
}  // namespace k26::test
