// The channel editor's control rules and key handling.
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <functional>
#include <map>

#include <QPushButton>

#include "chedit_fixture.h"
#include "platform/check_box.h"
#include "platform/list_box.h"
#include "platform/text_box.h"

namespace k26::test {
namespace {

using ChEditRules = ChEditTest;

// One user action on the editor, by a short name.
void Act(FrmCHEdit& d, const std::string& action) {
    // Maps each short action name to a change on a control by its raw array index. Combo1[4] is
    // kind, Combo1[5] Rx tone type, Combo1[10] Tx tone type and Combo1[9] squelch; Check4[0] is
    // reverse and Check4[1] talkaround. Kinds are chosen by item text because a kind's item index
    // depends on the feature switches. Squelch modes are chosen by their language text.
    const std::map<std::string, std::function<void()>> actions = {
        {"kind none", [&] { d.Combo1[4]->SetListIndex(0); }},
        {"kind DTMF", [&] { d.Combo1[4]->SetText("DTMF"); }},
        {"kind 2Tone", [&] { d.Combo1[4]->SetText("2Tone"); }},
        {"kind 5Tone", [&] { d.Combo1[4]->SetText("5Tone"); }},
        {"rx none", [&] { d.Combo1[5]->SetListIndex(0); }},
        {"rx CTCSS", [&] { d.Combo1[5]->SetListIndex(1); }},
        {"rx DCS", [&] { d.Combo1[5]->SetListIndex(2); }},
        {"tx CTCSS", [&] { d.Combo1[10]->SetListIndex(1); }},
        {"reverse on", [&] { d.Check4[0]->SetValue(1); }},
        {"reverse off", [&] { d.Check4[0]->SetValue(0); }},
        {"talkaround on", [&] { d.Check4[1]->SetValue(1); }},
        {"squelch 1785", [&] { d.Combo1[9]->SetText(LangQ(1785)); }},
        {"squelch 1786", [&] { d.Combo1[9]->SetText(LangQ(1786)); }},
        {"squelch 1787", [&] { d.Combo1[9]->SetText(LangQ(1787)); }},
        {"squelch 1788", [&] { d.Combo1[9]->SetText(LangQ(1788)); }},
    };
    const auto it = actions.find(action);
    // An unknown name fails the assertion. The ASSERT returns only from Act, but the test is still
    // marked failed and the name is printed.
    ASSERT_NE(it, actions.end()) << action;
    it->second();
}

// A sequence of actions on a channel with nothing chosen, to the squelch
// modes offered (by text id) and the one selected.
TEST_F(ChEditRules, SquelchListByActionSequence) {
    // Each case gives the actions in order, then the squelch items expected by text id, in list
    // order, and the text id expected to be selected.
    const struct {
        std::vector<std::string> actions;
        std::vector<int> offered;
        int selected;
    } cases[] = {
        {{}, {1784}, 1784},
        {{"kind DTMF"}, {1784, 1786}, 1784},
        {{"kind DTMF", "rx CTCSS"}, {1784, 1785, 1786, 1787, 1788}, 1784},
        {{"kind DTMF", "rx CTCSS", "squelch 1788", "kind none"}, {1784, 1785}, 1784},
        {{"kind DTMF", "rx CTCSS", "squelch 1788", "kind none", "kind DTMF"},
         {1784, 1785, 1786, 1787, 1788}, 1784},
        {{"tx CTCSS", "reverse on"}, {1784, 1785}, 1784},
        {{"tx CTCSS", "reverse on", "squelch 1785", "reverse off"}, {1784}, 1784},
        {{"rx DCS", "kind 5Tone", "squelch 1786", "rx none"}, {1784, 1786}, 1786},
        {{"rx CTCSS", "kind 2Tone", "squelch 1787", "reverse on"}, {1784, 1786}, 1784},
        {{"tx CTCSS", "reverse on", "squelch 1785", "talkaround on"}, {1784}, 1784},
        {{"rx CTCSS", "squelch 1785", "kind DTMF"}, {1784, 1785, 1786, 1787, 1788}, 1785},
    };
    // One stored channel is reopened fresh for every case, so each sequence starts from the same
    // loaded state.
    Put(StoredChannel(1, "014550000"));
    for (const auto& c : cases) {
        std::string trace;
        // The trace lists the actions as "a; b; ", e.g. "kind DTMF; rx CTCSS; ".
        for (const auto& a : c.actions) trace += a + "; ";
        SCOPED_TRACE(trace);
        auto d = Open(1);
        for (const auto& a : c.actions) Act(*d, a);
        QStringList offered;
        for (int id : c.offered) offered << LangQ(id);
        // Items must match exactly, including order, not just the same set.
        EXPECT_EQ(d->Combo1[9]->Items(), offered);
        EXPECT_EQ(d->Combo1[9]->Text(), LangQ(c.selected));
    }
}

TEST_F(ChEditRules, KindShowsTheCodeListNamedByItsText) {
    // With DTMF switched off, "2Tone" and "5Tone" move up one place in the kind list. The test
    // checks that the code list shown follows the item's text, not its index.
    SetSwitches(false, true, true);
    Put(StoredChannel(1, "014550000"));
    auto d = Open(1);
    // With DTMF off, item 1 is "2Tone", and picks the 2-tone list.
    d->Combo1[4]->SetListIndex(1);
    EXPECT_FALSE(d->Combo4[1]->isHidden());
    EXPECT_TRUE(d->Combo4[0]->isHidden());
    // A code list that has just been shown starts at its first item.
    EXPECT_EQ(d->Combo4[1]->ListIndex(), 0);
    d->Combo1[4]->SetText("5Tone");
    EXPECT_FALSE(d->Combo4[2]->isHidden());
    EXPECT_TRUE(d->Combo4[1]->isHidden());
    EXPECT_EQ(d->Combo4[2]->Text(), "0");
    // Choosing item 0 of the kind list hides all three code lists.
    d->Combo1[4]->SetListIndex(0);
    for (ListBox* list : d->Combo4) EXPECT_TRUE(list->isHidden());
}

// Channel 1 stores Rx tone type 1 with CTCSS index 20. After switching to type 2 and back to type
// 1, the test expects the list's first tone, not index 20. The load is the only place the stored
// index is used.
TEST_F(ChEditRules, ToneTypeStartsAtTheFirstToneEachTime) {
    ChannelRecord ch = StoredChannel(1, "014550000");
    ch.RxToneType = 1;
    ch.RxCtcss = 20;
    Put(ch);
    auto d = Open(1);
    EXPECT_EQ(d->Combo3[0]->ListIndex(), 20);
    d->Combo1[5]->SetListIndex(2);
    EXPECT_TRUE(d->Combo3[0]->isHidden());
    EXPECT_FALSE(d->Combo3[2]->isHidden());
    // The list for Rx tone type 2 opens at its first item. The Rx side box is shown, enabled and
    // unticked.
    EXPECT_EQ(d->Combo3[2]->Text(), "000");
    EXPECT_FALSE(d->Check2[0]->isHidden());
    EXPECT_TRUE(d->Check2[0]->isEnabled());
    EXPECT_EQ(d->Check2[0]->Value(), 0);
    d->Combo1[5]->SetListIndex(1);
    EXPECT_EQ(d->Combo3[0]->Text(), "62.5");
    EXPECT_TRUE(d->Check2[0]->isHidden());
}

TEST_F(ChEditRules, ExclusivePairs) {
    Put(StoredChannel(1, "014550000"));
    auto d = Open(1);
    // Ticking talkaround while reverse is ticked unticks reverse, and the reverse way round as
    // well. Unticking reverse afterwards does not tick talkaround again.
    d->Check4[0]->SetValue(1);
    d->Check4[1]->SetValue(1);
    EXPECT_EQ(d->Check4[0]->Value(), 0);
    d->Check4[0]->SetValue(1);
    EXPECT_EQ(d->Check4[1]->Value(), 0);
    d->Check4[0]->SetValue(0);
    EXPECT_EQ(d->Check4[1]->Value(), 0);

    // A nonzero index on Combo1[7] resets Combo1[8] to 0. Setting Combo1[7] back to 0 leaves
    // Combo1[8] at 0; it does not restore Combo1[8]'s earlier index.
    d->Combo1[8]->SetListIndex(1);
    d->Combo1[7]->SetListIndex(2);
    EXPECT_EQ(d->Combo1[8]->ListIndex(), 0);
    d->Combo1[7]->SetListIndex(0);
    EXPECT_EQ(d->Combo1[8]->ListIndex(), 0);
}

TEST_F(ChEditRules, RxBoxOpensAndClosesTheChannelFields) {
    // Channel 7 is not stored, so the editor opens blank with the channel fields closed. Any text
    // in the Rx box opens them, Text2 included. Clearing the Rx box closes them again but keeps
    // the Rx box itself enabled.
    auto d = Open(7);
    EXPECT_FALSE(d->Combo1[0]->isEnabled());
    d->Text1[0]->SetText("1");
    EXPECT_TRUE(d->Combo1[0]->isEnabled());
    EXPECT_TRUE(d->Text2->isEnabled());
    d->Text1[0]->SetText("");
    EXPECT_FALSE(d->Combo1[0]->isEnabled());
    EXPECT_TRUE(d->Text1[0]->isEnabled());
    d->Text1[10]->SetText("");  // any other box changes nothing
    EXPECT_FALSE(d->Combo1[0]->isEnabled());
}

// (field, key) to (accepted into the field, focus moved on), typed by the
// user into the shown dialog.
TEST_F(ChEditRules, KeyFilterTable) {
    Put(StoredChannel(1, "014550000"));
    auto d = Open(1);
    ShowActive(*d);
    // The clipboard holds digits that the Rx box would accept. A Ctrl+V case that leaves the text
    // unchanged therefore shows the keystroke is refused, not that the pasted text was filtered
    // out.
    QGuiApplication::clipboard()->setText("145");

    struct Case {
        const char* name;
        QWidget* field;
        QWidget* next;
        std::function<void(QWidget*)> key;
        bool accepted;
        bool moved;
    };
    // keyClicks delivers each character as its own key press and release.
    auto type = [](QString text) { return [text](QWidget* w) { QTest::keyClicks(w, text); }; };
    // A typed character outside ASCII, as an input method delivers it.
    auto typeWide = [](QString text) {
        return [text](QWidget* w) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
            QApplication::sendEvent(w, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, text);
            QApplication::sendEvent(w, &release);
        };
    };
    auto press = [](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        return [k, m](QWidget* w) { QTest::keyClick(w, k, m); };
    };
    // Each case gives the field, the control expected to take focus if the key moves it, the key,
    // and whether the text changes and the focus moves. Name boxes both accept a character and
    // move on. Enter moves on from a box, a list, a check box and the OK button, and changes
    // nothing.
    const Case cases[] = {
        {"Rx digit", d->Text1[0], d->Text1[2], type("5"), true, false},
        {"Rx point", d->Text1[0], d->Text1[2], type("."), true, false},
        {"Rx letter", d->Text1[0], d->Text1[2], type("a"), false, false},
        {"Rx Enter", d->Text1[0], d->Text1[2], press(Qt::Key_Return), false, true},
        {"Rx Ctrl+V", d->Text1[0], d->Text1[2], press(Qt::Key_V, Qt::ControlModifier), false, false},
        {"name letter", d->Text1[2], d->Text1[3], type("a"), true, true},
        {"name blank", d->Text1[4], d->Text1[5], type(" "), true, true},
        {"name backslash", d->Text1[2], d->Text1[3], type("\\"), false, false},
        {"name tilde", d->Text1[2], d->Text1[3], type("~"), false, false},
        {"name non-ASCII", d->Text1[2], d->Text1[3], typeWide(QString::fromUtf8("\xc3\xa9")), false, false},
        {"name Ctrl+V", d->Text1[2], d->Text1[3], press(Qt::Key_V, Qt::ControlModifier), false, false},
        {"Tx letter", d->Text1[10], d->Text1[0], type("x"), true, false},
        {"Tx non-ASCII", d->Text1[10], d->Text1[0], typeWide(QString::fromUtf8("\xc3\xa9")), false, false},
        {"list Enter", d->Combo1[0], d->Combo1[1], press(Qt::Key_Return), false, true},
        {"check box Enter", d->Check1, d->Check5, press(Qt::Key_Return), false, true},
        {"OK Enter", d->CommandOK, d->CommandCancel, press(Qt::Key_Return), false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The Rx box keeps a text, so that the channel fields stay open.
        auto* box = qobject_cast<TextBox*>(c.field);
        // The Rx box is reset to "1" and every other box is cleared, so an accepted character
        // always changes the box's text.
        const QString before = box == d->Text1[0] ? "1" : "";
        if (box) box->SetText(before);
        auto* check = qobject_cast<CheckBox*>(c.field);
        // For a check box, Enter must move the focus without changing its tick.
        const int tickBefore = check ? check->Value() : 0;
        c.field->setFocus();
        ASSERT_TRUE(c.field->hasFocus());
        c.key(c.field);
        if (box) {
            EXPECT_EQ(box->Text() != before, c.accepted) << box->Text().toStdString();
        }
        if (check) {
            EXPECT_EQ(check->Value(), tickBefore);
        }
        // Moved means the next control has the focus and the field has lost it. Not moved means
        // the field still holds the focus.
        EXPECT_EQ(c.next->hasFocus(), c.moved);
        EXPECT_EQ(c.field->hasFocus(), !c.moved);
    }
    // None of the keys, including Enter on OK, may close the dialog.
    EXPECT_FALSE(d->IsUnloaded());
}

// Characters typed into the name row from one of its boxes: each box takes
// one and moves on, the last one keeps the focus, so nothing typed beyond it
// reaches the step list that follows.
TEST_F(ChEditRules, TheLastNameBoxSendsNoTab) {
    // Each case gives the box in the name row to start from, the characters typed, and the
    // 7-character name expected to be stored. Boxes left empty are stored as blanks, e.g. starting
    // at box 6 with "QZ" gives six blanks and Q.
    const struct {
        int from;  // box 0 to 6 of the row
        const char* typed;
        const char* name;
    } cases[] = {
        {0, "ABCDEFG5", "ABCDEFG"},
        {0, "ABCDEFG", "ABCDEFG"},
        {4, "XYZW", "    XYZ"},
        {6, "QZ", "      Q"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // The channel count is reset so that Put writes slot 0 again, replacing the previous
        // case's channel rather than appending.
        Data().Radio.ChannelCount = 0;
        ChannelRecord ch = StoredChannel(1, "014550000");
        ch.Step = 4;
        Put(ch);
        auto d = Open(1);
        ShowActive(*d);
        const int step = d->Combo1[0]->ListIndex();
        ASSERT_EQ(step, 4);
        d->Text1[FrmCHEdit::kNameBox + c.from]->setFocus(Qt::TabFocusReason);
        // Each key goes to whichever widget holds the focus at that moment, so the typing follows
        // the focus as it moves along the row.
        for (const char* t = c.typed; *t; ++t) QTest::keyClick(QApplication::focusWidget(), *t);
        EXPECT_EQ(QApplication::focusWidget(), d->Text1[FrmCHEdit::kNameBox + FrmCHEdit::kNameBoxes - 1]);
        // If the last box had passed a key on, the step list that follows it could change. Its
        // index must still be the stored 4.
        EXPECT_EQ(d->Combo1[0]->ListIndex(), step);
        // Clicking OK stores the edited channel into slot 0 and unloads the dialog. The stored
        // name and step are then read back from the table.
        d->CommandOK->click();
        ASSERT_TRUE(d->IsUnloaded());
        EXPECT_EQ(std::string(Slot(0).Name.data(), Slot(0).Name.size()), c.name);
        EXPECT_EQ(Slot(0).Step, 4);
    }
}

TEST_F(ChEditRules, PasteAndOtherInputPathsAreFilteredToo) {
    Put(StoredChannel(1, "014550000"));
    auto d = Open(1);
    d->Text1[0]->SetText("");
    // insert() goes around key events, so the filter must also work on inserted text. Here
    // "1x4a5.5" loses its letters and becomes "145.5".
    d->Text1[0]->insert("1x4a5.5");
    EXPECT_EQ(d->Text1[0]->Text(), "145.5");
    // Adding six more digits to the five characters already there would make 11. The test expects
    // the text capped at 9 characters.
    d->Text1[0]->insert("123456");
    EXPECT_EQ(d->Text1[0]->Text().size(), 9);
    d->Text1[3]->SetText("");
    d->Text1[3]->insert("~Q");
    EXPECT_EQ(d->Text1[3]->Text(), "Q");
    // The hidden PTT-ID code box takes digits only.
    d->Text2->SetText("");
    d->Text2->insert("1A2");
    EXPECT_EQ(d->Text2->Text(), "12");
}

TEST_F(ChEditRules, BoxesSelectTheirWholeTextOnFocus) {
    Put(StoredChannel(1, "014550000"));
    auto d = Open(1);
    ShowActive(*d);
    d->Text1[2]->setFocus();
    d->Text1[0]->setFocus();
    // Moving focus back to the Rx box selects all of its text. The stored "014550000" is shown as
    // "145.50000".
    EXPECT_EQ(d->Text1[0]->selectedText(), "145.50000");
}

}  // namespace
}  // namespace k26::test
