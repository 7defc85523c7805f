/*
 * Drives the 2-tone dialog's code grid through scripted user steps, then checks the edit copy,
 * where the editor stands and what the grid shows. Each Step variant holds one user action, and
 * GridTest::Do plays it through QTest or the FlexGrid calls. Open must come before Do, because Do
 * dereferences dialog_. For each table case the main test restores the stored settings from one
 * snapshot, opens a new dialog, plays the steps, compares one entry of SettingsEditCopy and the
 * editor's place, and then cancels. The other tests check that OK commits an open editor, that Esc
 * closes first the editor and then the dialog, what each editor accepts, and that stored name
 * bytes survive editing.
 */
#include <QApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <string>
#include <variant>
#include <vector>

#include "core/dtmf_twotone/two_tone_tones.h"
#include "core/texts/fixed_text.h"
#include "core/texts/fixed_text_fill.h"
#include "platform/flex_grid.h"
#include "platform/text_box.h"
#include "support/qt/waits.h"
#include "two_tone_fixture.h"
#include "ui/dtmf_twotone/frm_2tone.h"

namespace k26 {
namespace {

// What the user does in the code grid.
struct Click {
    // Grid coordinates. Row 0 holds the headers, so row r shows Entries[r], and column 1 is tone
    // 1, column 2 is tone 2 and column 3 is the name.
    int row, col;
};
struct Type {
    // Each character goes to whichever widget has the focus at that moment, so the first character
    // may open an editor and the rest go into it.
    const char* text;  // into the focused editor, which selected its text
};
struct Erase {};  // Backspace in the focused editor
struct Enter {};
struct ScrollTo {
    // Passed to FlexGrid::SetTopRow. Cases that click row 32 scroll to 25 first, because Do
    // asserts that the clicked cell is on screen.
    int topRow;
};
struct Arrow {
    Qt::Key key;  // on the grid itself
};
// Shrinks the grid by 20 pixels in width and height, which must commit the open cell and hide its
// editor.
struct Resize {};
struct Press {
    // Unlike Arrow, the key is not aimed at the grid, so an open editor gets it first.
    Qt::Key key;  // wherever the keyboard is (an open editor or the grid)
};
using Step = std::variant<Click, Type, Erase, Enter, ScrollTo, Arrow, Resize, Press>;

// What is expected afterwards: one entry of the edit copy, and where an
// editor stands ("none", "Text1" or "Text3" at Cur2ToneRow/Col).
struct EntryState {
    // Index into SettingsEditCopy.TwoTone.Entries, which is also the grid row of that code.
    int entry;
    // 0 means the code is in use. An emptied code expects 1 with all tones and counts at 0.
    std::int16_t emptyFlag;
    // Compared after HighFirstValue. Frequencies are tenths of a hertz, so typing 1000 expects
    // 10000.
    std::uint16_t fre1, count1, fre2, count2;
    // Compared with TrimAtNull, so only the bytes before the first null count.
    const char* name;
};
struct GridCase {
    const char* what;
    std::vector<Step> steps;
    EntryState entry;
    const char* editor;
    // Expected Cur2ToneRow and Cur2ToneCol. Cases that expect no editor use 0, 0.
    int editorRow, editorCol;
};

// Counts of Entries[1] in a new data set. Cases that leave its tones alone expect them unchanged.
constexpr std::uint16_t kDefCount1 = 14920, kDefCount2 = 5172;  // code 0 of a new data set

// Every case starts from the fixture's data set plus the name CALL on code 0.
class GridTest : public test::TwoToneTest {
protected:
    void SetUp() override {
        TwoToneTest::SetUp();
        // A visible name lets cases tell a kept name from one that was emptied or replaced.
        SetFixedText(Data().Radio.Settings.TwoTone.Entries[1].Name, "CALL");
    }

    // The dialog is shown and activated so that mouse clicks and QApplication::focusWidget act on
    // a real active window. The ASSERT stops the test if activation never happens.
    void Open() {
        dialog_ = std::make_unique<Frm2Tone>();
        dialog_->show();
        dialog_->activateWindow();
        ASSERT_TRUE(test::WaitUntilActive(*dialog_));
    }

    // Plays one step. Every branch except ScrollTo and Resize acts through real mouse or key
    // events.
    void Do(const Step& step) {
        Frm2Tone& d = *dialog_;
        FlexGrid* g = d.MSHFlexGrid1;
        if (const auto* c = std::get_if<Click>(&step)) {
            QWidget* view = g->ViewportOf(c->row, c->col);
            // The cell's centre is mapped from grid coordinates into the viewport widget that
            // holds the cell, because the click must land on that widget.
            const QPoint at = view->mapFrom(g, g->CellRect(c->row, c->col).center());
            // An empty rectangle means the row is scrolled out of view, and a click there would
            // hit some other cell.
            ASSERT_FALSE(g->CellRect(c->row, c->col).isEmpty()) << "row " << c->row << " not shown";
            QTest::mouseClick(view, Qt::LeftButton, {}, at);
        } else if (const auto* t = std::get_if<Type>(&step)) {
            // Each character where the keyboard is then: the first one typed
            // on the grid opens an editor, which takes the rest.
            for (const char* c = t->text; *c; ++c) {
                // Without a focused widget keyClick would have no target, so the case stops here
                // instead of silently typing nowhere.
                ASSERT_NE(QApplication::focusWidget(), nullptr);
                QTest::keyClick(QApplication::focusWidget(), *c);
            }
        } else if (const auto* p = std::get_if<Press>(&step)) {
            ASSERT_NE(QApplication::focusWidget(), nullptr);
            QTest::keyClick(QApplication::focusWidget(), p->key);
        } else if (std::holds_alternative<Erase>(step)) {
            // Sent to whatever has the focus, usually the open editor. In the grid cases this
            // empties a whole selected cell.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        } else if (std::holds_alternative<Enter>(step)) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        } else if (const auto* s = std::get_if<ScrollTo>(&step)) {
            // Scrolls through the grid's own call, not the scrollbar, and must still commit and
            // hide an open editor.
            g->SetTopRow(s->topRow);
        } else if (const auto* a = std::get_if<Arrow>(&step)) {
            // The grid table takes the focus first so the arrow key reaches the grid and not an
            // open editor.
            g->Table()->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(g->Table(), a->key);
        } else if (std::holds_alternative<Resize>(step)) {
            g->resize(g->width() - 20, g->height() - 20);
        }
    }

    // Owned by the fixture. Each case resets it so the next Open builds a new dialog.
    std::unique_ptr<Frm2Tone> dialog_;
};

TEST_F(GridTest, SequencesOfUserStepsStoreCodesAndPlaceTheEditor) {
    // For typed tones the table's counts are 6000000 divided by the stored tenths, rounded down:
    // 10000 gives 600, 7000 gives 857 and 9000 gives 666. Tones outside the range are held at its
    // ends: 100 typed as tone 1 is stored as 2880, and 5000 as tone 2 as 31160. Clicking tone 2 or
    // the name of an empty row opens tone 1 instead.
    const GridCase cases[] = {
        {"1000 as tone 1 of row 5, Enter", {Click{5, 1}, Type{"1000"}, Enter{}},
         {5, 0, 10000, 600, 0, 0, ""}, "Text1", 5, 2},
        {"100 is kept at 288", {Click{5, 1}, Type{"100"}, Enter{}}, {5, 0, 2880, 2083, 0, 0, ""}, "Text1", 5, 2},
        {"5000 as tone 2 is kept at 3116", {Click{1, 2}, Type{"5000"}, Click{1, 3}},
         {1, 0, 3217, kDefCount1, 31160, 192, "CALL"}, "Text3", 1, 3},
        {"tone 2 of an empty row opens tone 1", {Click{6, 2}}, {6, 1, 0, 0, 0, 0, ""}, "Text1", 6, 1},
        {"name of an empty row opens tone 1", {Click{6, 3}}, {6, 1, 0, 0, 0, 0, ""}, "Text1", 6, 1},
        {"tone 1 typed, then the name of the row", {Click{7, 1}, Type{"500"}, Click{7, 3}, Type{"BASE"}, Enter{}},
         {7, 0, 5000, 1200, 0, 0, "BASE"}, "Text1", 8, 1},
        {"emptying tone 1 empties the code", {Click{1, 1}, Erase{}, Enter{}}, {1, 1, 0, 0, 0, 0, ""}, "Text1", 2, 1},
        {"emptying tone 2 keeps tone 1 and the name", {Click{1, 2}, Erase{}, Click{1, 1}},
         {1, 0, 3217, kDefCount1, 0, 0, "CALL"}, "Text1", 1, 1},
        {"a lone point empties the code", {Click{1, 1}, Type{"."}, Click{2, 1}}, {1, 1, 0, 0, 0, 0, ""}, "Text1", 2, 1},
        {"stepping through a code changes nothing", {Click{1, 1}, Enter{}, Enter{}, Enter{}},
         {1, 0, 3217, kDefCount1, 9281, kDefCount2, "CALL"}, "Text1", 2, 1},
        {"Enter on tone 2 moves to the name", {Click{3, 1}, Type{"700"}, Enter{}, Type{"800"}, Enter{}},
         {3, 0, 7000, 857, 8000, 750, ""}, "Text3", 3, 3},
        {"scrolling commits the cell and hides the editor", {Click{5, 1}, Type{"700"}, ScrollTo{12}},
         {5, 0, 7000, 857, 0, 0, ""}, "none", 0, 0},
        {"scrolling hides the name editor as well", {Click{1, 3}, Type{"X"}, ScrollTo{12}},
         {1, 0, 3217, kDefCount1, 9281, kDefCount2, "X"}, "none", 0, 0},
        {"resizing commits and hides", {Click{2, 1}, Type{"900"}, Resize{}}, {2, 0, 9000, 666, 0, 0, ""}, "none", 0, 0},
        {"an arrow key on the grid commits and moves the editor", {Click{3, 1}, Type{"400"}, Arrow{Qt::Key_Down}},
         {3, 0, 4000, 1500, 0, 0, ""}, "Text1", 4, 1},
        {"Enter in the name of row 32 goes to row 1",
         {ScrollTo{25}, Click{32, 1}, Type{"600"}, Enter{}, Enter{}, Type{"LAST"}, Enter{}},
         {32, 0, 6000, 1000, 0, 0, "LAST"}, "Text1", 1, 1},
        {"Enter on an empty tone 1 of row 32 goes to row 1", {ScrollTo{25}, Click{32, 1}, Enter{}},
         {32, 1, 0, 0, 0, 0, ""}, "Text1", 1, 1},
        // The keys of the open editor and of the grid.
        {"Down stores the tone and opens the row below", {Click{5, 1}, Type{"1000"}, Press{Qt::Key_Down}},
         {5, 0, 10000, 600, 0, 0, ""}, "Text1", 6, 1},
        {"1000, Down, 2000 are two codes", {Click{5, 1}, Type{"1000"}, Press{Qt::Key_Down}, Type{"2000"},
                                            Press{Qt::Key_Down}},
         {6, 0, 20000, 300, 0, 0, ""}, "Text1", 7, 1},
        {"Up stores the tone 2 and opens the row above", {Click{2, 1}, Type{"700"}, Enter{}, Type{"800"},
                                                          Press{Qt::Key_Up}},
         {2, 0, 7000, 857, 8000, 750, ""}, "Text1", 1, 2},
        {"Up in row 1 keeps the edit", {Click{1, 1}, Type{"400"}, Press{Qt::Key_Up}},
         {1, 0, 3217, kDefCount1, 9281, kDefCount2, "CALL"}, "Text1", 1, 1},
        {"Down in the name moves to the name below", {Click{1, 3}, Type{"BASE"}, Press{Qt::Key_Down}},
         {1, 0, 3217, kDefCount1, 9281, kDefCount2, "BASE"}, "Text1", 2, 1},
        {"Esc in the tone editor keeps the code", {Click{1, 1}, Type{"500"}, Press{Qt::Key_Escape}},
         {1, 0, 3217, kDefCount1, 9281, kDefCount2, "CALL"}, "none", 0, 0},
        {"Esc in the name editor keeps the name", {Click{1, 3}, Type{"NEW"}, Press{Qt::Key_Escape}},
         {1, 0, 3217, kDefCount1, 9281, kDefCount2, "CALL"}, "none", 0, 0},
        {"a digit on the grid opens the cell with it", {Click{5, 1}, Press{Qt::Key_Escape}, Type{"900"}, Enter{}},
         {5, 0, 9000, 666, 0, 0, ""}, "Text1", 5, 2},
        {"a letter on the grid opens the name with it", {Click{1, 3}, Press{Qt::Key_Escape}, Type{"ZONE"}, Enter{}},
         {1, 0, 3217, kDefCount1, 9281, kDefCount2, "ZONE"}, "Text1", 2, 1},
        {"F2 on the grid opens the cell", {Click{1, 2}, Press{Qt::Key_Escape}, Press{Qt::Key_F2}},
         {1, 0, 3217, kDefCount1, 9281, kDefCount2, "CALL"}, "Text1", 1, 2},
        {"Enter on the grid opens the cell", {Click{1, 3}, Press{Qt::Key_Escape}, Press{Qt::Key_Return}},
         {1, 0, 3217, kDefCount1, 9281, kDefCount2, "CALL"}, "Text3", 1, 3},
        {"F2 then typing replaces the tone", {Click{1, 1}, Press{Qt::Key_Escape}, Press{Qt::Key_F2}, Type{"400"},
                                              Press{Qt::Key_Down}},
         {1, 0, 4000, 1500, 9281, kDefCount2, "CALL"}, "Text1", 2, 1},
    };
    const TwoToneSettings fresh = Data().Radio.Settings.TwoTone;
    for (const GridCase& c : cases) {
        SCOPED_TRACE(c.what);
        Data().Radio.Settings.TwoTone = fresh;
        Open();
        for (const Step& step : c.steps) Do(step);
        Frm2Tone& d = *dialog_;
        // The dialog is still open, so edits so far exist only in the edit copy and not in
        // Radio.Settings.
        const TwoToneEntry& e = Data().SettingsEditCopy.TwoTone.Entries[c.entry.entry];
        EXPECT_EQ(e.EmptyFlag, c.entry.emptyFlag);
        EXPECT_EQ(HighFirstValue(e.Fre1), c.entry.fre1);
        EXPECT_EQ(HighFirstValue(e.Count1), c.entry.count1);
        EXPECT_EQ(HighFirstValue(e.Fre2), c.entry.fre2);
        EXPECT_EQ(HighFirstValue(e.Count2), c.entry.count2);
        EXPECT_EQ(TrimAtNull(e.Name), c.entry.name);
        // None of the steps may close the dialog; only OK, Cancel or Esc on the grid do that.
        EXPECT_FALSE(d.IsUnloaded());
        const std::string editor = !d.Text1->isHidden() ? "Text1" : (!d.Text3->isHidden() ? "Text3" : "none");
        EXPECT_EQ(editor, c.editor);
        // With no editor open, the keyboard stays with the grid.
        if (editor == "none" && c.editorRow == 0) {
            EXPECT_EQ(QApplication::focusWidget(), d.MSHFlexGrid1->Table());
        }
        EXPECT_TRUE(d.Text1->isHidden() || d.Text3->isHidden());
        EXPECT_EQ(d.Cur2ToneRow(), c.editorRow);
        EXPECT_EQ(d.Cur2ToneCol(), c.editorCol);
        if (editor != "none") {
            // The editor lies over its cell, which is the grid's current one.
            const QWidget* box = editor == "Text1" ? static_cast<QWidget*>(d.Text1) : d.Text3;
            EXPECT_EQ(d.MSHFlexGrid1->Row(), c.editorRow);
            EXPECT_EQ(d.MSHFlexGrid1->Col(), c.editorCol);
            const QRect cell = d.MSHFlexGrid1->CellRect(c.editorRow, c.editorCol);
            // The editor's top-left corner must sit on its cell's top-left corner, mapped into the
            // editor's parent coordinates, so after scrolling or moving rows it still covers the
            // right cell.
            EXPECT_EQ(box->geometry().topLeft(), d.MSHFlexGrid1->mapTo(box->parentWidget(), cell.topLeft()));
            EXPECT_EQ(QApplication::focusWidget(), box);
        }
        // The grid shows what the copy holds.
        const std::array<std::string, 3> cells = {
            HighFirstValue(e.Count1) != 0 && e.EmptyFlag == 0 ? TenthsText(HighFirstValue(e.Fre1)) : "",
            HighFirstValue(e.Count1) != 0 && e.EmptyFlag == 0 && HighFirstValue(e.Count2) != 0
                ? TenthsText(HighFirstValue(e.Fre2)) : "",
            TrimAtNull(e.Name)};
        for (int col = 1; col <= 3; ++col) {
            // The cell under an open editor may not be committed yet, so its text is not compared.
            if (c.editorRow == c.entry.entry && c.editorCol == col) continue;  // still being edited
            EXPECT_EQ(d.MSHFlexGrid1->TextMatrix(c.entry.entry, col).toStdString(),
                      cells[static_cast<std::size_t>(col - 1)]) << "col " << col;
        }
        // Cancel throws away the edit copy. Resetting the dialog lets the next case load again
        // from the restored data.
        dialog_->CommandCancel->click();
        dialog_.reset();
    }
}

// Clicking OK with an editor still open must commit that cell first. The checks therefore read
// Radio.Settings, which OK writes, and not the edit copy.
TEST_F(GridTest, OkWhileAnEditorIsOpenCommitsItsCell) {
    struct Case {
        int row, col;
        const char* typed;
        int entry;
        std::uint16_t fre1, fre2;
        const char* name;
    } cases[] = {
        {4, 1, "1234.5", 4, 12345, 0, ""},
        {1, 2, "2000", 1, 3217, 20000, "CALL"},
        {1, 3, "NEW", 1, 3217, 9281, "NEW"},
    };
    // Restored per case at 321, because each OK writes into the stored settings.
    const TwoToneSettings fresh = Data().Radio.Settings.TwoTone;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Data().Radio.Settings.TwoTone = fresh;
        Open();
        Do(Click{c.row, c.col});
        Do(Type{c.typed});
        dialog_->CommandOK->click();
        const TwoToneEntry& e = Data().Radio.Settings.TwoTone.Entries[c.entry];
        EXPECT_EQ(HighFirstValue(e.Fre1), c.fre1);
        EXPECT_EQ(HighFirstValue(e.Fre2), c.fre2);
        EXPECT_EQ(TrimAtNull(e.Name), c.name);
        dialog_.reset();
    }
}

// The first Esc only closes the name editor. The tone 1500 in row 3 was already committed when the
// name cell was clicked, so the copy holds 15000. The second Esc, now on the grid, rejects the
// dialog.
TEST_F(GridTest, EscOnTheGridIsCancel) {
    const std::vector<std::uint8_t> before = PackedData();
    Open();
    Do(Click{3, 1});
    Do(Type{"1500"});
    Do(Click{1, 3});
    Do(Type{"NEW"});
    Do(Press{Qt::Key_Escape});  // the name editor only
    EXPECT_FALSE(dialog_->IsUnloaded());
    EXPECT_EQ(HighFirstValue(Data().SettingsEditCopy.TwoTone.Entries[3].Fre1), 15000);
    Do(Press{Qt::Key_Escape});  // the dialog
    EXPECT_TRUE(dialog_->IsUnloaded());
    EXPECT_EQ(dialog_->result(), QDialog::Rejected);
    // The packed data is byte for byte the same as before, so a rejected dialog writes nothing
    // back.
    EXPECT_EQ(PackedData(), before);
}

// The tone editor keeps digits and the point, up to six characters: "12a-3.4 5x6" filters to
// "123.456", which is cut to "123.45". The name editor drops the backslash and the tilde and stops
// at seven characters.
TEST_F(GridTest, EditorsTakeTheirCharactersOnly) {
    Open();
    Do(Click{3, 1});
    Do(Type{"12a-3.4 5x6"});
    EXPECT_EQ(dialog_->Text1->Text(), "123.45");  // six characters at most
    Do(Click{1, 3});
    Do(Type{"A\\B~C D12345"});
    EXPECT_EQ(dialog_->Text3->Text(), "ABC D12");
}

// Opening the name cell and leaving it without typing must write back every one of the seven
// bytes, including those after the null.
TEST_F(GridTest, StoredNameBytesSurviveAnOpenedNameCell) {
    // Bytes of a code page the grid cannot show as typed characters.
    FixedText<7>& name = Data().Radio.Settings.TwoTone.Entries[1].Name;
    // The field is compared as a whole at 369, so the spaces after the null must survive too.
    name = {'\xC4', '\xE3', 'A', '\0', ' ', ' ', ' '};
    const FixedText<7> stored = name;
    Open();
    Do(Click{1, 3});
    // Clicking tone 1 moves the editor away from the name, which commits the name cell.
    Do(Click{1, 1});
    dialog_->CommandOK->click();
    EXPECT_EQ(Data().Radio.Settings.TwoTone.Entries[1].Name, stored);
}

// A character typed at the end of a stored name: the name keeps its bytes
// and takes the character in the code page of the interface.
TEST_F(GridTest, AnEditedNameKeepsWhatItHeld) {
    using namespace std::string_literals;
    // Each case holds the interface language (1 English, 2 Chinese), the seven stored bytes, the
    // text typed at the end, and the seven bytes expected after OK.
    const struct {
        const char* what;
        int language;
        std::string stored;  // 7 bytes
        const char* typed;
        std::string bytes;
    } cases[] = {
        {"a Windows-1252 name", 1, "M\xDCLLER\0"s, "S", "M\xDCLLERS"s},
        {"a GBK name in Chinese", 2, "\xD6\xD0\0    "s, "1", "\xD6\xD0" "1\0   "s},
        {"a GBK name in English", 1, "\xD6\xD0\0    "s, "1", "\xD6\xD0" "1\0   "s},
        {"a Windows-1252 name in Chinese", 2, "Caf\xE9\0  "s, "!", "Caf\xE9!\0 "s},
        {"a full field takes nothing more", 2, "\xD6\xD0\xCE\xC4\xD6\xD0" "A"s, "B", "\xD6\xD0\xCE\xC4\xD6\xD0" "A"s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UseLanguage(c.language);
        // Code 1 in use, with code 0's tones.
        TwoToneEntry& e = Data().Radio.Settings.TwoTone.Entries[2];
        // Copying code 0 puts code 1 in use. Otherwise a click on its name would open tone 1, as
        // it does for empty rows.
        e = Data().Radio.Settings.TwoTone.Entries[1];
        std::copy_n(c.stored.begin(), 7, e.Name.begin());
        Open();
        Do(Click{2, 3});
        // End puts the caret after the kept bytes, so the typed character is appended.
        QTest::keyClick(dialog_->Text3, Qt::Key_End);
        QTest::keyClicks(dialog_->Text3, QString::fromLatin1(c.typed));
        dialog_->CommandOK->click();
        // All seven bytes are compared. In the cases the character takes the place of the null and
        // the null moves one place right over padding: D6 D0 00 20… becomes D6 D0 31 00 20…. A
        // field with no null, like the last case, takes nothing more.
        EXPECT_EQ(std::string(Data().Radio.Settings.TwoTone.Entries[2].Name.data(), 7), c.bytes);
        dialog_.reset();
    }
}

}  // namespace
}  // namespace k26
