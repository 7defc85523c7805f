// The code list's in-grid editors, the information codes and the own ID of
// the 5-tone settings dialog, driven as a user drives them.
#include <QGroupBox>
#include <QPushButton>

#include "core/texts/lang_text.h"
#include "frm_5tone_fixture.h"
#include "support/fake_ui.h"
#include "ui/common/form_language.h"

namespace k26 {
namespace {

using test::Edit5Tone;
using test::MakeEntry;
using test::MakeInfoCode;
using test::Stored5Tone;

// Every grid test starts from the own ID 67890 and a list with a plain code, an ANI code, a PTT
// code, CCIR1 and tone-length rows, and a code in the last row.
class FiveToneGrid : public test::FiveToneTest {
protected:
    void SetUp() override {
        FiveToneTest::SetUp();
        SetSelfId("67890");
        FiveToneSettings& f = Stored5Tone();
        f.Entries[1] = MakeEntry("12", 2);
        // The ANI code ends in the own ID 67890.
        f.Entries[3] = MakeEntry("12345A67890", 11);
        // In ChangingTheOwnIdRewritesTheCodesThatCarryIt this code keeps its E6 prefix while the
        // own-ID part is rewritten.
        f.Entries[4] = MakeEntry("E6E7890", 7, 0, 0, 70, "PTT");
        f.Entries[5] = MakeEntry("5", 1, 0, 6, 70);  // CCIR1 with 70 ms
        f.Entries[6] = MakeEntry("6", 1, 0, 0, 35);
        f.Entries[100] = MakeEntry("9", 1);
    }
};

// One user action in a scripted sequence. For Press, the row field carries the Qt::Key value.
struct Step {
    // Press and Keys go wherever the keyboard is: an open editor or the grid.
    enum Kind { Click, DoubleClick, Type, Enter, Scroll, Pick, Press, Keys } kind;
    int row = 0;
    int col = 0;
    QString text;
};
Step ClickAt(int r, int c) { return {Step::Click, r, c, {}}; }
Step DoubleClickAt(int r, int c) { return {Step::DoubleClick, r, c, {}}; }
Step TypeText(const char* t) { return {Step::Type, 0, 0, QString::fromLatin1(t)}; }
Step PressEnter() { return {Step::Enter, 0, 0, {}}; }
Step ScrollTo(int top) { return {Step::Scroll, top, 0, {}}; }
Step PickItem(const char* t) { return {Step::Pick, 0, 0, QString::fromLatin1(t)}; }
// The key is kept in row and cast back when the step runs.
Step PressKey(Qt::Key key) { return {Step::Press, static_cast<int>(key), 0, {}}; }
Step KeysHere(const char* t) { return {Step::Keys, 0, 0, QString::fromLatin1(t)}; }

// Expected text of one grid cell after a sequence.
struct CellIs {
    int row;
    int col;
    const char* text;
};
// Expected fields of one entry in the edit copy after a sequence.
struct EntryIs {
    int k;
    const char* code;
    int length;
    int emptyFlag;
    int standard;
    int tone;
};

// Each case runs its steps on a freshly shown dialog, then checks which cell editor is open, where
// it sits, and what the cells and edit-copy entries hold.
TEST_F(FiveToneGrid, SequencesOfClicksKeysAndScrolls) {
    const struct {
        const char* what;
        std::vector<Step> steps;
        std::vector<MsgResult> answers;
        const char* editor;  // the editor shown at the end, "" for none
        std::vector<CellIs> cells;
        std::vector<EntryIs> entries;
    } cases[] = {
        {"a new code is repeat-coded; Enter moves on to the standard",
         {ClickAt(2, 2), TypeText("11111"), PressEnter()}, {}, "Combo2",
         {{2, 2, "1E1E1"}}, {{2, "1E1E1", 5, 0, 0, 70}}},
        {"a row without a code takes no standard, tone length or name",
         {ClickAt(2, 3)}, {}, "", {{2, 3, "ZVEI1"}}, {{2, "", 0, 1, 0, 70}}},
        {"a refused cell commits the open editor, none floats",
         {ClickAt(1, 2), TypeText("34"), ClickAt(2, 4)}, {}, "", {{1, 2, "34"}}, {{1, "34", 2, 0, 0, 70}}},
        {"a PTT-ID row takes a standard", {ClickAt(4, 3)}, {}, "Combo2", {{4, 2, ""}}, {}},
        {"the code of an ANI row is not typed over", {ClickAt(3, 2)}, {}, "", {{3, 1, "ANI"}, {3, 2, "12345A"}},
         {{3, "12345A67890", 11, 0, 0, 70}}},
        {"a reset special call opens an empty code", {DoubleClickAt(3, 2)}, {MsgResult::Ok}, "Text3",
         {{3, 1, ""}, {3, 2, ""}}, {{3, "", 0, 0, 0, 70}}},
        {"a reset not confirmed changes nothing", {DoubleClickAt(3, 2)}, {MsgResult::Cancel}, "",
         {{3, 1, "ANI"}, {3, 2, "12345A"}}, {{3, "12345A67890", 11, 0, 0, 70}}},
        {"the committed empty code empties the entry", {DoubleClickAt(3, 2), PressEnter()}, {MsgResult::Ok}, "",
         {{3, 2, ""}}, {{3, "", 0, 1, 0, 70}}},
        {"entering the standard cell applies the standard's tone length", {ClickAt(5, 3)}, {}, "Combo2",
         {{5, 4, "100"}}, {{5, "5", 1, 0, 6, 100}}},
        {"picking CCIR1 sets the row's tone length; Enter opens it",
         {ClickAt(1, 3), PickItem("CCIR1"), PressEnter()}, {}, "Combo3", {{1, 3, "CCIR1"}, {1, 4, "100"}},
         {{1, "12", 2, 0, 6, 100}}},
        {"Enter on the tone length of row 100 goes to the code of row 1", {ClickAt(100, 4), PressEnter()}, {},
         "Text3", {}, {}},
        {"a scroll commits and closes; the same cell opens again",
         {ClickAt(1, 2), TypeText("ABC"), ScrollTo(50)}, {}, "", {{1, 2, "ABC"}}, {{1, "ABC", 3, 0, 0, 70}}},
        {"after a scroll a click on the same cell opens it", {ClickAt(1, 2), ScrollTo(50), ClickAt(1, 2)}, {},
         "Text3", {}, {}},
        {"Enter on the name goes to the next row's label column", {ClickAt(1, 5), TypeText("NAME"), PressEnter()},
         {}, "", {{1, 5, "NAME"}}, {}},
        {"a tone length the list lacks is kept", {ClickAt(6, 4), ClickAt(1, 2)}, {}, "Text3", {{6, 4, "35"}},
         {{6, "6", 1, 0, 0, 35}}},
        {"an empty code with Enter goes to the next row", {ClickAt(2, 2), PressEnter()}, {}, "", {}, {}},
        // The keys of the open editor and of the grid.
        {"Down stores the code and opens the code below", {ClickAt(1, 2), TypeText("34"), PressKey(Qt::Key_Down)},
         {}, "Text3", {{1, 2, "34"}}, {{1, "34", 2, 0, 0, 70}}},
        {"Up stores the code and opens the code above", {ClickAt(2, 2), TypeText("77"), PressKey(Qt::Key_Up)}, {},
         "Text3", {{2, 2, "7E"}}, {{2, "7E", 2, 0, 0, 70}}},
        {"Down onto an ANI row's code stores and opens nothing",
         {ClickAt(2, 2), TypeText("5"), PressKey(Qt::Key_Down)}, {}, "", {{2, 2, "5"}, {3, 2, "12345A"}},
         {{2, "5", 1, 0, 0, 70}}},
        {"Down in the name moves to the name below", {ClickAt(3, 5), TypeText("NAME"), PressKey(Qt::Key_Down)}, {},
         "Text6", {{3, 5, "NAME"}, {4, 5, "PTT"}}, {}},
        {"Down onto a row without a code opens no name", {ClickAt(1, 5), TypeText("NAME"), PressKey(Qt::Key_Down)},
         {}, "", {{1, 5, "NAME"}}, {}},
        {"a list picks with Down", {ClickAt(1, 3), PressKey(Qt::Key_Down)}, {}, "Combo2", {{1, 3, "ZVEI1"}}, {}},
        {"Esc keeps the code", {ClickAt(1, 2), TypeText("99"), PressKey(Qt::Key_Escape)}, {}, "", {{1, 2, "12"}},
         {{1, "12", 2, 0, 0, 70}}},
        {"after Esc a click opens the same cell", {ClickAt(1, 2), TypeText("99"), PressKey(Qt::Key_Escape),
                                                   ClickAt(1, 2)},
         {}, "Text3", {{1, 2, "12"}}, {}},
        {"Esc in the standard list keeps the standard", {ClickAt(1, 3), PressKey(Qt::Key_Down), PressKey(Qt::Key_Escape)},
         {}, "", {{1, 3, "ZVEI1"}}, {{1, "12", 2, 0, 0, 70}}},
        {"a digit on the grid opens the code with it",
         {ClickAt(1, 2), PressKey(Qt::Key_Escape), KeysHere("56"), PressKey(Qt::Key_Return)}, {}, "Combo2",
         {{1, 2, "56"}}, {{1, "56", 2, 0, 0, 70}}},
        {"F2 on the grid opens the name", {ClickAt(1, 5), PressKey(Qt::Key_Escape), PressKey(Qt::Key_F2)}, {},
         "Text6", {}, {}},
        {"Enter on the grid opens the tone length", {ClickAt(1, 4), PressKey(Qt::Key_Escape), PressKey(Qt::Key_Return)},
         {}, "Combo3", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Message boxes take these answers in order, for example Ok or Cancel to the question
        // asked before a special call is reset.
        services_.messages.answers.assign(c.answers.begin(), c.answers.end());
        // A new shown dialog for each case. It is destroyed at the end of the iteration, so no
        // editor or focus carries over to the next case.
        auto f = OpenShown();
        for (const Step& s : c.steps) {
            // The editor is looked up before each step, so Type, Enter and Pick go to the editor
            // that the previous step left open.
            QWidget* open = f->OpenCellEditor();
            switch (s.kind) {
                case Step::Click: ClickCell(*f, s.row, s.col); break;
                case Step::DoubleClick: DoubleClickCell(*f, s.row, s.col); break;
                case Step::Type: ASSERT_NE(open, nullptr); QTest::keyClicks(open, s.text); break;
                case Step::Enter:
                    ASSERT_NE(open, nullptr);
                    QTest::keyClick(open, Qt::Key_Return);
                    break;
                case Step::Scroll: f->MSHFlexGrid1->SetTopRow(s.row); break;
                // Pick sets the list's text directly instead of opening and clicking it.
                case Step::Pick: ASSERT_NE(open, nullptr); static_cast<ListBox*>(open)->SetText(s.text); break;
                case Step::Press:
                    ASSERT_NE(QApplication::focusWidget(), nullptr);
                    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(s.row));
                    break;
                case Step::Keys:
                    for (QChar ch : s.text) {
                        ASSERT_NE(QApplication::focusWidget(), nullptr);
                        // Each character is sent as its own key press to whatever has focus, as
                        // typing on the grid would.
                        QTest::keyClick(QApplication::focusWidget(), ch.toLatin1());
                    }
                    break;
            }
            // Lets focus changes and the commits they trigger run before the next step.
            QApplication::processEvents();
        }
        // No sequence here closes the dialog, not even the Esc steps.
        EXPECT_FALSE(f->IsUnloaded());
        QWidget* open = f->OpenCellEditor();
        EXPECT_EQ(open ? open->objectName() : QString(), QString::fromLatin1(c.editor));
        if (open) {
            // An open editor must also hold the keyboard focus.
            EXPECT_EQ(QApplication::focusWidget(), open);
        }
        if (open) {
            // It lies over the current cell.
            const FlexGrid* g = f->MSHFlexGrid1;
            const QRect cell = g->CellRect(g->Row(), g->Col());
            // The editor's top-left corner, in dialog coordinates, matches the current cell's
            // top-left.
            EXPECT_EQ(open->pos(), g->mapTo(f.get(), cell.topLeft()));
            // CurTone5Row and CurTone5Col must match the grid's current cell whenever an editor is
            // open.
            EXPECT_EQ(f->CurTone5Row, g->Row());
            EXPECT_EQ(f->CurTone5Col, g->Col());
        }
        for (const CellIs& cell : c.cells) EXPECT_EQ(Cell(*f, cell.row, cell.col), cell.text) << cell.row << "," << cell.col;
        for (const EntryIs& e : c.entries) {
            // Entries are read from the edit copy, because nothing has been confirmed with OK.
            const FiveToneEntry& entry = Edit5Tone().Entries[e.k];
            EXPECT_EQ(CodeOf(entry), e.code) << e.k;
            EXPECT_EQ(entry.Length, e.length) << e.k;
            EXPECT_EQ(entry.EmptyFlag, e.emptyFlag) << e.k;
            EXPECT_EQ(entry.Standard, e.standard) << e.k;
            EXPECT_EQ(entry.ToneLength, e.tone) << e.k;
        }
    }
}

TEST_F(FiveToneGrid, OkCommitsTheOpenEditor) {
    test::FakeUi ui;
    auto f = OpenShown();
    // Row 7 starts empty in SetUp, so the typed code is its first.
    ClickCell(*f, 7, 2);
    QTest::keyClicks(f->Text3, "4455");
    f->CommandOK->click();
    ASSERT_TRUE(f->IsUnloaded());
    // OK commits the open code editor and repeat-codes "4455" as "4E5E", which also clears the
    // empty flag.
    EXPECT_EQ(CodeOf(Stored5Tone().Entries[7]), "4E5E");
    EXPECT_EQ(Stored5Tone().Entries[7].EmptyFlag, 0);
}

TEST_F(FiveToneGrid, CancelDropsEveryEdit) {
    const auto before = test::Packed(Data().Radio);
    auto f = OpenShown();
    ClickCell(*f, 7, 2);
    QTest::keyClicks(f->Text3, "4455");
    // Clicking another cell commits row 7 into the edit copy, and Cancel still drops it.
    ClickCell(*f, 1, 5);
    f->CommandCancel->click();
    EXPECT_EQ(test::Packed(Data().Radio), before);
}

TEST_F(FiveToneGrid, EscClosesTheOpenEditorThenCancels) {
    const auto before = test::Packed(Data().Radio);
    auto f = OpenShown();
    ClickCell(*f, 7, 2);
    QTest::keyClicks(f->Text3, "4455");
    ClickCell(*f, 1, 5);
    QTest::keyClicks(f->Text6, "X");
    // The first Esc closes only the name editor and drops its "X", while row 7's committed code
    // stays in the edit copy.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);  // the name editor only
    EXPECT_FALSE(f->IsUnloaded());
    EXPECT_EQ(f->OpenCellEditor(), nullptr);
    EXPECT_EQ(Cell(*f, 1, 5), "");
    EXPECT_EQ(CodeOf(Edit5Tone().Entries[7]), "4E5E");
    // With no editor open, the next Esc cancels the dialog.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);  // the dialog
    EXPECT_TRUE(f->IsUnloaded());
    EXPECT_EQ(test::Packed(Data().Radio), before);
}

TEST_F(FiveToneGrid, TextBoxFiltersHoldOnEveryInputPath) {
    auto f = OpenShown();
    ClickCell(*f, 2, 2);
    // The code box keeps only hex digits and upper-cases them, so "aBc1G -" gives "ABC1".
    QTest::keyClicks(f->Text3, "aBc1G -");
    EXPECT_EQ(f->Text3->Text(), "ABC1");
    // Inserting text skips the key path but is filtered the same way: "fz9" adds "F9".
    f->Text3->insert(QStringLiteral("fz9"));  // as a paste or drop would
    EXPECT_EQ(f->Text3->Text(), "ABC1F9");
    f->Text7->SetText(QString());
    f->Text7->insert(QString::fromUtf8("A\xC3\xA9\xE4\xB8\xAD" "B"));
    EXPECT_EQ(f->Text7->Text(), "AB") << "codes 0 to 127 only";
    QTest::keyClicks(f->Text2, "");
    f->Text2->SetText(QString());
    // The own-ID box keeps digits only, up to five: "12a345678" gives "12345".
    f->Text2->insert(QStringLiteral("12a345678"));
    EXPECT_EQ(f->Text2->Text(), "12345");
}

// Decode function -> the response list and the name box.
TEST_F(FiveToneGrid, InformationCodeFunctionCascade) {
    const struct {
        int function;
        int responses;
        int selected;  // after picking the function with response 1 shown
        bool responseEnabled;
        bool nameEnabled;
        bool nameEmpty;
    } cases[] = {
        {0, 3, 1, true, false, true},  {1, 2, 0, true, true, false},  {2, 3, 0, false, true, false},
        {3, 3, 2, false, true, false}, {4, 3, 2, false, true, false}, {5, 3, 2, false, true, false},
        {6, 3, 0, false, false, true},
    };
    Frm5Tone f;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.function);
        // Each case starts from function 2 with response 1 and the name "NAME", so only the switch
        // to c.function is measured.
        f.Combo7[0]->SetListIndex(2);
        f.Combo7[1]->SetListIndex(1);
        f.Text7->SetText("NAME");
        f.Combo7[0]->SetListIndex(c.function);
        EXPECT_EQ(f.Combo7[1]->ListCount(), c.responses);
        EXPECT_EQ(f.Combo7[1]->ListIndex(), c.selected);
        EXPECT_EQ(f.Combo7[1]->isEnabled(), c.responseEnabled);
        EXPECT_EQ(f.Text7->isEnabled(), c.nameEnabled);
        EXPECT_EQ(f.Text7->Text().isEmpty(), c.nameEmpty);
    }
    // From 6 back to 3: the name stays empty but can be typed again.
    f.Combo7[0]->SetListIndex(6);
    f.Combo7[0]->SetListIndex(3);
    EXPECT_TRUE(f.Text7->Text().isEmpty());
    EXPECT_TRUE(f.Text7->isEnabled());
}

// Codes 2 and 5 hold ordinary values, and code 7 holds a function and response the lists have no
// items for.
TEST_F(FiveToneGrid, SwitchingTheInformationCodeStoresTheOneShown) {
    Stored5Tone().InfoCodes[2] = MakeInfoCode(1, "22", 1, "TWO");
    Stored5Tone().InfoCodes[5] = MakeInfoCode(4, "55", 2, "FIVE");
    Stored5Tone().InfoCodes[7] = MakeInfoCode(9, "77", 3, "ODD");
    Frm5Tone f;
    // The frame title is text 3005 followed by the number of the code shown, starting at 1.
    EXPECT_EQ(f.Frame3->title(), LangText(3005) + "1");
    // Combo6 index i shows code i + 1, so index 1 shows code 2.
    f.Combo6->SetListIndex(1);
    EXPECT_EQ(f.Text5->Text(), "22");
    EXPECT_EQ(f.Combo7[1]->ListIndex(), 1);
    f.Text5->SetText("2345");
    f.Text7->SetText("NEW");
    // Switching first stores the code shown into the edit copy, with the length taken from the
    // code ("2345" gives 4), then shows code 5.
    f.Combo6->SetListIndex(4);
    EXPECT_EQ(f.Frame3->title(), LangText(3005) + "5");
    EXPECT_EQ(f.CurInfoCodeID, 5);
    EXPECT_EQ(TrimAtNull(Edit5Tone().InfoCodes[2].Code), "2345");
    EXPECT_EQ(Edit5Tone().InfoCodes[2].Length, 4);
    EXPECT_EQ(TrimAtNull(Edit5Tone().InfoCodes[2].Name), "NEW");
    EXPECT_EQ(f.Combo7[0]->ListIndex(), 4);
    EXPECT_EQ(f.Text7->Text(), "FIVE");
    // Values the lists lack show no selection and are kept.
    f.Combo6->SetListIndex(6);
    EXPECT_EQ(f.Combo7[0]->ListIndex(), -1);
    EXPECT_EQ(f.Combo7[1]->ListIndex(), -1);
    // Leaving code 7 while its lists show no selection stores its values back unchanged.
    f.Combo6->SetListIndex(0);
    EXPECT_EQ(Edit5Tone().InfoCodes[7], Stored5Tone().InfoCodes[7]);
    EXPECT_EQ(Edit5Tone().InfoCodes[5], Stored5Tone().InfoCodes[5]);
}

TEST_F(FiveToneGrid, ChangingTheOwnIdRewritesTheCodesThatCarryIt) {
    FiveToneSettings& s = Stored5Tone();
    s.Entries[7] = MakeEntry("1234567890", 10);
    s.Entries[8] = MakeEntry("E2345", 5);
    s.Entries[9] = MakeEntry("1267890", 7);  // ordinary: too short for ANI
    s.PttIdBot = MakeEntry("E6E7890", 7);
    test::FakeUi ui;
    Frm5Tone f;
    // A new own ID rewrites every code that carries the old one, and is applied on leaving the
    // box.
    f.Text2->SetText("11111");
    f.Text2_LostFocus();
    EXPECT_EQ(CodeOf(Edit5Tone().Entries[3]), "12345A11111") << "plain digits until OK";
    EXPECT_EQ(Cell(f, 3, 1), "ANI");
    // An ANI row shows only the prefix before the own ID.
    EXPECT_EQ(Cell(f, 3, 2), "12345A");
    // Entry 7 ends with the old own ID and so becomes an ANI row as well.
    EXPECT_EQ(Cell(f, 7, 1), "ANI");
    EXPECT_EQ(Cell(f, 4, 1), "PTTID");
    EXPECT_EQ(Cell(f, 9, 2), "1267890");
    // Rewriting the codes leaves the information-code boxes on code 1.
    EXPECT_EQ(f.CurInfoCodeID, 1);
    f.CommandOK->click();
    ASSERT_TRUE(f.IsUnloaded());
    // OK stores the new own ID repeat-coded: "11111" becomes "1E1E1" inside every code that
    // carries it.
    EXPECT_EQ(CodeOf(s.Entries[3]), "12345A1E1E1");
    EXPECT_EQ(CodeOf(s.Entries[4]), "E61E1E1");
    EXPECT_EQ(CodeOf(s.Entries[7]), "123451E1E1");
    EXPECT_EQ(CodeOf(s.Entries[8]), "E21E1E1");
    // Entry 9 is not rewritten, since it is too short to count as an ANI code.
    EXPECT_EQ(CodeOf(s.Entries[9]), "1267890");
    EXPECT_EQ(CodeOf(s.PttIdBot), "E61E1E1");
    EXPECT_EQ(TrimAtNull(s.SelfId), "11111");
    EXPECT_EQ(s.SelfIdLength, 5);
}

TEST_F(FiveToneGrid, AShortOwnIdIsRefusedWhenTheFocusLeavesIt) {
    auto f = OpenShown();
    MoveFocus(f->Text2);
    // Three digits: too short to be accepted as an own ID.
    f->Text2->SetText("123");
    // Leaving for another box shows the "900C" message and puts the focus back in the own-ID box.
    MoveFocus(f->Text5);
    EXPECT_EQ(services_.messages.texts(), QStringList{QString::fromStdString(GetMsgText("900C"))});
    EXPECT_EQ(QApplication::focusWidget(), f->Text2);
    // Leaving for Cancel asks nothing.
    MoveFocus(f->CommandCancel);
    EXPECT_EQ(services_.messages.asked.size(), 1u);
}

TEST_F(FiveToneGrid, EnterMovesTheFocusAndNoButtonTakesIt) {
    auto f = OpenShown();
    MoveFocus(f->Text4[0]);
    // Enter in the PTT-ID box moves the focus on and neither closes the dialog nor presses a
    // button.
    QTest::keyClick(f->Text4[0], Qt::Key_Return);
    EXPECT_NE(QApplication::focusWidget(), f->Text4[0]);
    EXPECT_FALSE(f->IsUnloaded());
    // Every push button must have both autoDefault and default switched off, so Enter can never
    // trigger one.
    for (QPushButton* b : f->findChildren<QPushButton*>()) {
        EXPECT_FALSE(b->autoDefault()) << b->objectName().toStdString();
        EXPECT_FALSE(b->isDefault()) << b->objectName().toStdString();
    }
}

}  // namespace
}  // namespace k26
