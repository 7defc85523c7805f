// The communication-book dialog: the grid, typing into its cells, OK and
// Cancel, import and export through the file dialogs, and the hidden load.
#include "ui/settings/frm_commu_book.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <variant>

#include "book_test_fixture.h"
#include "core/data/book_file.h"
#include "core/state/program_state.h"
#include "platform/dialog.h"
#include "support/qt/waits.h"
#include "ui/common/editor_registry.h"
#include "ui/common/form_language.h"

namespace k26::test {
namespace {

using namespace std::string_view_literals;

// The grid has one fixed header row and 128 entry rows, and one fixed number column before the
// call ID and name columns. Row r shows entry r-1, so row 1 reads 0 and row 128 reads 127. The
// editor starts hidden, and the edit cell 0,0 is what every test reads as "no editor open".
TEST_F(BookDialogTest, ANewBookShows128EmptyNumberedRows) {
    FrmCommuBook& d = Open();
    FlexGrid* g = d.MSFlexGrid1;
    ASSERT_EQ(g->Rows(), 129);
    ASSERT_EQ(g->Cols(), 3);
    EXPECT_EQ(g->FixedRows(), 1);
    EXPECT_EQ(g->FixedCols(), 1);
    EXPECT_EQ(Cell(0, 0), LangText(3007));
    EXPECT_EQ(Cell(0, 1), QStringLiteral("Call ID"));
    EXPECT_EQ(Cell(0, 2), LangText(1801));
    // Every entry row is checked: its number, two empty fields and the blue of the number column.
    for (int row = 1; row <= 128; ++row) {
        EXPECT_EQ(Cell(row, 0), QString::number(row - 1));
        EXPECT_TRUE(Cell(row, 1).isEmpty());
        EXPECT_TRUE(Cell(row, 2).isEmpty());
        EXPECT_EQ(g->EffectiveForeColor(row, 0), QColor(0, 0, 255));
    }
    // These are the widths of the number, call ID and name columns, in the grid's own units.
    const int widths[] = {500, 1000, 1500};
    for (int col = 0; col < 3; ++col) {
        EXPECT_EQ(g->ColWidth(col), widths[col]);
        EXPECT_EQ(g->EffectiveForeColor(0, col), QColor(0, 0, 155));
        // The alignment is masked to its horizontal part, so vertical flags on the cell do not
        // affect the check. Row 5 stands for any body row.
        EXPECT_EQ(g->EffectiveAlignment(5, col) & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    }
    EXPECT_EQ(d.windowTitle(), LangText(1800));
    EXPECT_EQ(d.CommandInput->text(), LangText(1802));
    EXPECT_EQ(d.CommandOutput->text(), LangText(1803));
    EXPECT_EQ(d.CommandOK->text(), LangText(101));
    EXPECT_EQ(d.CommandCancel->text(), LangText(102));
    EXPECT_TRUE(d.Text1->isHidden());
    EXPECT_TRUE(IsTextBoxHooked(d.Text1));  // no right-button menu
    EXPECT_EQ(d.CurBookEditRow(), 0);
    EXPECT_EQ(d.CurBookEditCol(), 0);
}

// Typed keys -> what the cell shows -> the bytes stored, for both columns,
// from an empty cell or from a stored value.
TEST_F(BookDialogTest, TypingIntoACell) {
    // Each case gives the column, the field's bytes before, the keys, what the cell shows
    // afterwards and the exact field bytes. The call ID has 5 bytes and the name 7. Shorter text
    // ends in a NUL and is padded with spaces, so "123" in the call ID becomes "123\0 ". Text of
    // full length has no NUL, as in "12345".
    const struct {
        const char* name;
        int col;
        std::string_view stored;  // the field before, "" for a new one
        std::string keys;         // "\b" = Backspace
        const char* shown;
        std::string_view bytes;
    } cases[] = {
        {"four digits", 1, "", "1234", "1234", "1234\0"sv},
        {"five digits", 1, "", "12345", "12345", "12345"sv},
        {"a sixth digit is refused", 1, "", "123456", "12345", "12345"sv},
        {"letters and the space are refused", 1, "", "1a 2B-3.", "123", "123\0 "sv},
        {"small letters become capitals", 2, "", "ab 1", "AB 1", "AB 1\0  "sv},
        {"minus and point are refused", 2, "", "a-b.c", "ABC", "ABC\0   "sv},
        {"backslash and tilde are refused", 2, "", "x\\y~z", "XYZ", "XYZ\0   "sv},
        {"seven characters fill the name", 2, "", "abcdefghij", "ABCDEFG", "ABCDEFG"sv},
        {"an emptied call ID", 1, "987\0 "sv, "\b\b\b", "", "\0\0   "sv},
        {"an emptied name", 2, "NAME\0  "sv, "\b\b\b\b", "", "\0      "sv},
        {"a changed call ID", 1, "987\0 "sv, "\b6", "986", "986\0 "sv},
        {"appended to a name", 2, "AB\0    "sv, "c", "ABC", "ABC\0   "sv},
    };
    // Each case clears the book, seeds entry 9 (grid row 10) and opens a fresh dialog, so no case
    // sees another's data.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearCommBook(Data().Radio.CommBook);
        CommBookEntry& e = Data().Radio.CommBook[9];
        if (!c.stored.empty()) {
            // Only the bytes of the stored value are copied. The rest of the field keeps what
            // ClearCommBook wrote.
            if (c.col == 1) std::copy(c.stored.begin(), c.stored.end(), e.CallId.begin());
            if (c.col == 2) std::copy(c.stored.begin(), c.stored.end(), e.Name.begin());
        }
        FrmCommuBook& d = Open();
        // Entering row 10 opens the editor on entry 9. Entering row 20 afterwards leaves that
        // cell, which commits the typed text into the dialog's own copy.
        Enter(10, c.col);
        ASSERT_FALSE(d.Text1->isHidden());
        EXPECT_EQ(d.CurBookEditRow(), 10);
        EXPECT_EQ(d.CurBookEditCol(), c.col);
        Type(c.keys);
        Enter(20, c.col);  // leaving the cell stores it
        EXPECT_EQ(Cell(10, c.col), QString::fromLatin1(c.shown));
        // CommBookFile is the dialog's working copy of the book, not the program's data.
        const CommBookEntry& stored = d.CommBookFile()[9];
        EXPECT_EQ(c.col == 1 ? FieldBytes(stored.CallId) : FieldBytes(stored.Name), c.bytes);
        // The data takes it on OK only.
        EXPECT_NE(Data().Radio.CommBook[9], stored);
        d.CommandOK->click();
        EXPECT_TRUE(d.IsUnloaded());
        EXPECT_EQ(Data().Radio.CommBook[9], stored);
    }
}

// A character typed at the end of a stored cell: the field keeps what it
// held, byte for byte, and takes the typed character in the code page of
// the interface; the typing filter acts on the typed key only.
TEST_F(BookDialogTest, AnEditedCellKeepsWhatItHeld) {
    // Each case seeds entry 4 (grid row 5), moves the cursor to the end and types. Stored bytes
    // the filter would refuse, such as small letters, a minus or non-ASCII bytes, stay as they
    // were, and only the typed key is filtered. Language 1 or 2 selects the interface code page.
    // In the full-GBK case, the six stored bytes plus "1" fill the seven-byte name, so "2" has no
    // room. In the Windows-1252 cases, the typed "s" is stored as "S".
    const struct {
        const char* name;
        int language;  // 1 English (Windows-1252), 2 Chinese (GBK)
        int col;
        std::string_view stored;
        std::string keys;
        std::string_view bytes;
    } cases[] = {
        {"a GBK name in Chinese", 2, 2, "\xD5\xC5\xC8\xFD\0  "sv, "1", "\xD5\xC5\xC8\xFD" "1\0 "sv},
        {"a GBK name in English", 1, 2, "\xD5\xC5\xC8\xFD\0  "sv, "1", "\xD5\xC5\xC8\xFD" "1\0 "sv},
        {"small letters stay small", 1, 2, "ab\0    "sv, "1", "ab1\0   "sv},
        {"a minus stays", 1, 2, "A-B\0   "sv, "1", "A-B1\0  "sv},
        {"a Windows-1252 name", 1, 2, "M\xDCLLER\0"sv, "s", "M\xDCLLERS"sv},
        {"a Windows-1252 name in Chinese", 2, 2, "M\xDCLLER\0"sv, "s", "M\xDCLLERS"sv},
        {"a full GBK name takes one more byte only", 2, 2, "\xD5\xC5\xC8\xFD\xCD\xF5\0"sv, "12",
         "\xD5\xC5\xC8\xFD\xCD\xF5" "1"sv},
        {"a call ID with a letter", 1, 1, "12a\0 "sv, "3", "12a3\0"sv},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UseLanguage(c.language);
        ClearCommBook(Data().Radio.CommBook);
        CommBookEntry& e = Data().Radio.CommBook[4];
        if (c.col == 1) std::copy(c.stored.begin(), c.stored.end(), e.CallId.begin());
        if (c.col == 2) std::copy(c.stored.begin(), c.stored.end(), e.Name.begin());
        // This snapshot lets the test show that only entry 4 changed.
        const CommBook before = Data().Radio.CommBook;
        FrmCommuBook& d = Open();
        Enter(5, c.col);
        // The editor opens with its whole text selected, so End is needed for typing to append
        // rather than replace.
        QTest::keyClick(d.Text1, Qt::Key_End);
        Type(c.keys);
        d.CommandOK->click();
        const CommBookEntry& stored = Data().Radio.CommBook[4];
        EXPECT_EQ(c.col == 1 ? FieldBytes(stored.CallId) : FieldBytes(stored.Name), c.bytes);
        // Nothing else of the book changed.
        CommBook expected = before;
        expected[4] = stored;
        EXPECT_EQ(Data().Radio.CommBook, expected);
    }
}

// The dialog is shown and activated so that the focus checks act on a real active window.
TEST_F(BookDialogTest, TheEditorRefusesPasteAndTakesEnterAsTab) {
    Data().Radio.CommBook[2].Name = {'O', 'L', 'D', '\0', ' ', ' ', ' '};
    FrmCommuBook& d = Open();
    d.show();
    d.activateWindow();
    ASSERT_TRUE(WaitUntilActive(d));
    Enter(3, 2);
    ASSERT_FALSE(d.Text1->isHidden());
    // The editor takes the focus with its whole text selected: typing
    // replaces it.
    EXPECT_TRUE(d.Text1->hasFocus());
    EXPECT_EQ(d.Text1->selectedText(), QStringLiteral("OLD"));
    // Backspace removes the whole selected "OLD", so the editor is empty before the paste and the
    // insert are tried.
    QTest::keyClick(d.Text1, Qt::Key_Backspace);
    QApplication::clipboard()->setText(QStringLiteral("PASTE"));
    QTest::keyClick(d.Text1, Qt::Key_V, Qt::ControlModifier);
    d.Text1->insert(QStringLiteral("a.b"));  // any other way in is filtered too
    // Nothing of the clipboard's "PASTE" came in, and "a.b" lost its point and became capitals.
    EXPECT_EQ(d.Text1->Text(), QStringLiteral("AB"));
    // Enter moves on and stores nothing by itself; the cell keeps editing.
    QTest::keyClick(d.Text1, Qt::Key_Return);
    EXPECT_FALSE(d.IsUnloaded());
    EXPECT_FALSE(d.Text1->hasFocus());
    EXPECT_EQ(d.CurBookEditRow(), 3);
    EXPECT_EQ(Cell(3, 2), QStringLiteral("OLD"));
    // OK commits the editor's pending "AB" even though it never reached the cell, which gives
    // "AB\0    ".
    d.CommandOK->click();
    EXPECT_EQ(FieldBytes(Data().Radio.CommBook[2].Name), "AB\0    "sv);
}

// For each column, the editor's filter must agree with BookCellChar over printable ASCII. A
// character is accepted exactly when BookCellChar maps it to a non-NUL character, and the filter
// then maps it to that same character.
TEST_F(BookDialogTest, TheEditorsFilterIsTheColumnsRule) {
    for (int col : {kBookNumberCol, kBookCallIdCol, kBookNameCol}) {
        const CharFilter filter = BookCellFilter(col);
        for (int code = 0; code < 128; ++code) {
            const char want = BookCellChar(col, static_cast<char>(code));
            const QChar c(code);
            if (code < 32 || code == 127) continue;  // keys, not characters
            EXPECT_EQ(filter.Accepts(c), want != '\0') << col << " " << code;
            if (want != '\0') {
                EXPECT_EQ(filter.Map(c), QChar(want)) << col << " " << code;
            }
        }
        // Characters outside ASCII are refused in every column, whatever the interface language.
        EXPECT_FALSE(filter.Accepts(QChar(0x4E2D)));
        EXPECT_FALSE(filter.Accepts(QChar(0xE9)));
    }
}

// This test has three parts. OK commits an open edit without leaving the cell, Cancel discards
// edits made in several cells, and reject, which the close box calls, discards too.
TEST_F(BookDialogTest, EditingAndPressingOkStoresTheEditCancelStoresNothing) {
    {
        FrmCommuBook& d = Open();
        Enter(1, 1);
        Type("42");
        d.CommandOK->click();  // without leaving the cell
        // "42" in the five-byte call ID becomes "42\0  ".
        EXPECT_EQ(FieldBytes(Data().Radio.CommBook[0].CallId), "42\0  "sv);
    }
    // Packed serialises the data's book, so any changed byte shows in the comparison.
    const auto before = Packed();
    {
        FrmCommuBook& d = Open();
        Enter(1, 1);
        Type("\b\b7");
        Enter(2, 2);
        Type("zz");
        Enter(3, 1);
        d.CommandCancel->click();
        EXPECT_TRUE(d.IsUnloaded());
    }
    EXPECT_EQ(Packed(), before);
    // The close box is Cancel too.
    FrmCommuBook& d = Open();
    Enter(1, 2);
    Type("q");
    d.reject();
    EXPECT_EQ(Packed(), before);
}

// Keys, sent wherever the keyboard is, from a cell whose editor is open ->
// the book the dialog holds, its editor, and whether it closed.
TEST_F(BookDialogTest, KeysOfTheEditorAndOfTheGrid) {
    // Wrapping the key in its own type lets the variant tell a key press apart from a string of
    // typed characters.
    struct Key {
        Qt::Key key;
    };
    using Step = std::variant<Key, const char*>;  // a key, or characters typed
    // Each case starts with entry 2 holding call ID 987 and name OLD, runs its steps, then checks
    // the listed fields of the copy, where the editor is and whether the dialog closed. Take "Down
    // stores and opens the call ID below": it enters row 3 and types 123 over 987. Down commits
    // that to entry 2 and opens row 4, where 456 is typed. A second Down commits entry 3 and
    // leaves the editor on row 5.
    const struct {
        const char* name;
        int row, col;  // the cell entered first (stored: entry 2 call ID 987, name OLD)
        std::vector<Step> steps;
        std::vector<std::pair<int, std::string_view>> callIds;  // entry -> field bytes
        std::vector<std::pair<int, std::string_view>> names;
        int editRow, editCol;  // 0, 0: no editor
        bool closed;
    } cases[] = {
        {"Esc keeps the cell and the dialog", 3, 2, {"NEW", Key{Qt::Key_Escape}}, {}, {{2, "OLD\0   "sv}}, 0, 0, false},
        {"a second Esc is Cancel", 3, 2, {"NEW", Key{Qt::Key_Escape}, Key{Qt::Key_Escape}}, {}, {}, 0, 0, true},
        {"Down stores and opens the call ID below", 3, 1, {"\b\b\b123", Key{Qt::Key_Down}, "456", Key{Qt::Key_Down}},
         {{2, "123\0 "sv}, {3, "456\0 "sv}}, {}, 5, 1, false},
        {"Up stores and opens the name above", 4, 2, {"ab", Key{Qt::Key_Up}}, {}, {{3, "AB\0    "sv}, {2, "OLD\0   "sv}},
         3, 2, false},
        {"Up in row 1 keeps the edit", 1, 1, {"5", Key{Qt::Key_Up}}, {{0, "\0    "sv}}, {}, 1, 1, false},
        {"a digit on the grid opens the cell with it", 3, 1, {Key{Qt::Key_Escape}, "77", Key{Qt::Key_Down}},
         {{2, "77\0  "sv}}, {}, 4, 1, false},
        {"a letter on the grid opens the name with it", 3, 2, {Key{Qt::Key_Escape}, "x", Key{Qt::Key_Up}}, {},
         {{2, "X\0     "sv}}, 2, 2, false},
        {"F2 opens the cell", 3, 1, {Key{Qt::Key_Escape}, Key{Qt::Key_F2}}, {{2, "987\0 "sv}}, {}, 3, 1, false},
        {"Enter on the grid opens the cell", 3, 2, {Key{Qt::Key_Escape}, Key{Qt::Key_Return}}, {}, {}, 3, 2, false},
    };
    // The steps go to whatever widget has the focus: the editor while it is open, the grid's table
    // after Esc. For that reason the dialog is shown and made active for each case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearCommBook(Data().Radio.CommBook);
        Data().Radio.CommBook[2].CallId = {'9', '8', '7', '\0', ' '};
        Data().Radio.CommBook[2].Name = {'O', 'L', 'D', '\0', ' ', ' ', ' '};
        const auto before = Packed();
        FrmCommuBook& d = Open();
        d.show();
        d.activateWindow();
        ASSERT_TRUE(WaitUntilActive(d));
        Enter(c.row, c.col);
        ASSERT_TRUE(d.Text1->hasFocus());
        for (const Step& step : c.steps) {
            // A key step is clicked on the focused widget. A string is sent one character at a
            // time, with the focus read again before each one because a key can move it; '\b' is
            // sent as Backspace.
            if (const auto* k = std::get_if<Key>(&step)) {
                ASSERT_NE(QApplication::focusWidget(), nullptr);
                QTest::keyClick(QApplication::focusWidget(), k->key);
                continue;
            }
            for (const char* t = std::get<const char*>(step); *t; ++t) {
                ASSERT_NE(QApplication::focusWidget(), nullptr);
                if (*t == '\b') QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
                else QTest::keyClick(QApplication::focusWidget(), *t);
            }
        }
        EXPECT_EQ(d.IsUnloaded(), c.closed);
        // A closed dialog must have discarded everything, so only the data is compared.
        if (c.closed) {
            EXPECT_EQ(Packed(), before);
            continue;
        }
        EXPECT_EQ(d.CurBookEditRow(), c.editRow);
        EXPECT_EQ(d.CurBookEditCol(), c.editCol);
        EXPECT_EQ(d.Text1->isHidden(), c.editRow == 0);
        // With no editor open, the focus must be on the grid's table widget.
        EXPECT_EQ(QApplication::focusWidget(), c.editRow == 0 ? static_cast<QWidget*>(d.MSFlexGrid1->Table()) : d.Text1);
        for (const auto& [entry, bytes] : c.callIds) EXPECT_EQ(FieldBytes(d.CommBookFile()[entry].CallId), bytes) << entry;
        for (const auto& [entry, bytes] : c.names) EXPECT_EQ(FieldBytes(d.CommBookFile()[entry].Name), bytes) << entry;
        // Nothing reaches the data before OK.
        EXPECT_EQ(Packed(), before);
    }
}

// A book of any bytes, a radio's blank memory (0xFF) among them: entering
// every cell without typing and pressing OK keeps every byte.
TEST_F(BookDialogTest, OkWithoutAnEditKeepsEveryByte) {
    // The fills are 0xFF as a radio's blank memory, 0x00, a space and a byte above ASCII. Each is
    // mixed with letters so that the fields are not uniform.
    for (std::uint8_t fill : {std::uint8_t{0xFF}, std::uint8_t{0x00}, std::uint8_t{0x20}, std::uint8_t{0xB0}}) {
        SCOPED_TRACE(int(fill));
        std::vector<std::uint8_t> bytes(kCommBookPackedSize, fill);
        // Every 13th byte gets a letter: byte 0 gets 'A' and byte 13 gets 'N'.
        for (std::size_t i = 0; i < bytes.size(); i += 13) bytes[i] = static_cast<std::uint8_t>('A' + i % 26);
        Data().Radio.CommBook = *UnpackCommBook(bytes);
        const auto before = Packed();
        FrmCommuBook& d = Open();
        // Rows 1, 10, …, 127 are visited, 15 rows in all. Both cells of each row are entered and
        // left without typing, which must not rewrite any field.
        for (int row = 1; row <= 128; row += 9) {
            Enter(row, 1);
            Enter(row, 2);
        }
        // Scrolling with an editor open is the other path that commits, so it too must keep the
        // bytes.
        d.MSFlexGrid1->SetTopRow(60);
        d.CommandOK->click();
        EXPECT_EQ(Packed(), before);
    }
}

// Moving the top row while row 2 is being edited commits "555" into entry 1, hides the editor and
// resets the edit row to 0.
TEST_F(BookDialogTest, ScrollingCommitsAndHidesTheEditor) {
    FrmCommuBook& d = Open();
    d.show();
    Enter(2, 1);
    Type("555");
    d.MSFlexGrid1->SetTopRow(80);
    EXPECT_TRUE(d.Text1->isHidden());
    EXPECT_EQ(d.CurBookEditRow(), 0);
    EXPECT_EQ(Cell(2, 1), QStringLiteral("555"));
    EXPECT_EQ(FieldBytes(d.CommBookFile()[1].CallId), "555\0 "sv);
    // Typing after the editor went stores nothing more.
    Type("9");
    Enter(90, 2);
    EXPECT_EQ(Cell(2, 1), QStringLiteral("555"));
    // A click on the cell that stayed current opens its editor again.
    d.MSFlexGrid1->SetTopRow(1);
    // The click handler reopens the editor on the grid's current cell, which is row 90 as left by
    // the Enter above.
    d.MSFlexGrid1_Click();
    EXPECT_FALSE(d.Text1->isHidden());
    EXPECT_EQ(d.CurBookEditRow(), 90);
}

// An import loads the file into the dialog's copy, drops the open editor without storing its text,
// and records the path as the book file name. The data changes only on OK. Index 999 on the last
// entry shows that fields the grid never displays come in too.
TEST_F(BookDialogTest, ImportReplacesTheCopyAndClosesTheEditor) {
    CommBook file{};
    ClearCommBook(file);
    file[0].CallId = {'1', '1', '1', '\0', ' '};
    file[0].Name = {'F', 'I', 'L', 'E', '\0', ' ', ' '};
    file[127].Index = 999;
    const std::string path = BookPath("in.cb");
    ASSERT_TRUE(WriteBookFile(path, file));
    const auto before = Packed();

    FrmCommuBook& d = Open();
    Enter(1, 1);
    Type("\b\b\b222");  // an open edit over the imported entry
    // The fake file service answers the next file dialog with this path. The list "asked" records
    // each request; here it is one open dialog with an empty filter.
    services_.files.answers.push_back(QString::fromStdString(path));
    d.CommandInput->click();
    ASSERT_EQ(services_.files.asked.size(), 1u);
    EXPECT_FALSE(services_.files.asked[0].save);
    EXPECT_TRUE(services_.files.asked[0].request.Filter.isEmpty());
    EXPECT_TRUE(services_.messages.asked.empty());
    EXPECT_TRUE(d.Text1->isHidden());
    EXPECT_EQ(Cell(1, 1), QStringLiteral("111"));
    EXPECT_EQ(Cell(1, 2), QStringLiteral("FILE"));
    Enter(5, 2);  // the stale edit is not stored over the import
    EXPECT_EQ(Cell(1, 1), QStringLiteral("111"));
    EXPECT_TRUE(d.CommBookFile() == file);
    EXPECT_EQ(Program().CommBookFileName, path);
    EXPECT_EQ(Packed(), before);  // not in the data before OK

    d.CommandOK->click();
    // The whole book is compared, including the index that the grid does not show.
    EXPECT_TRUE(Data().Radio.CommBook == file);
    EXPECT_EQ(Data().Radio.CommBook[127].Index, 999);
}

// Cancel after an import leaves the data as it was, even though the grid showed the file's name.
TEST_F(BookDialogTest, ImportThenCancelLeavesTheBook) {
    CommBook file{};
    ClearCommBook(file);
    file[3].Name = {'X', '\0', ' ', ' ', ' ', ' ', ' '};
    ASSERT_TRUE(WriteBookFile(BookPath("in.cb"), file));
    const auto before = Packed();
    FrmCommuBook& d = Open();
    services_.files.answers.push_back(QString::fromStdString(BookPath("in.cb")));
    d.CommandInput->click();
    EXPECT_EQ(Cell(4, 2), QStringLiteral("X"));
    d.CommandCancel->click();
    EXPECT_EQ(Packed(), before);
}

// There are three unreadable inputs: a path that does not exist, a file one byte shorter than a
// packed book, and a directory. Each must give "file error." and keep the copy, the open editor
// with "ED" and the file name "new.cb". The missing file must not be created.
TEST_F(BookDialogTest, AFileThatCannotBeImportedChangesNothing) {
    WriteBytes(BookPath("short.cb"), Bytes(kCommBookPackedSize - 1, 0x31));
    std::filesystem::create_directories(BookPath("folder.cb"));
    for (const char* name : {"missing.cb", "short.cb", "folder.cb"}) {
        SCOPED_TRACE(name);
        services_.messages.asked.clear();
        Data().Radio.CommBook[0].CallId = {'7', '\0', ' ', ' ', ' '};
        const auto before = Packed();
        FrmCommuBook& d = Open();
        Enter(1, 2);
        Type("ed");
        const CommBook copy = d.CommBookFile();
        services_.files.answers.push_back(QString::fromStdString(BookPath(name)));
        d.CommandInput->click();
        EXPECT_EQ(services_.messages.texts(), QStringList{QStringLiteral("file error.")});
        EXPECT_TRUE(d.CommBookFile() == copy);
        EXPECT_EQ(Cell(1, 1), QStringLiteral("7"));
        // The editor is still at work with what was typed.
        EXPECT_FALSE(d.Text1->isHidden());
        EXPECT_EQ(d.Text1->Text(), QStringLiteral("ED"));
        EXPECT_EQ(Program().CommBookFileName, "new.cb");
        EXPECT_FALSE(std::filesystem::exists(BookPath("missing.cb")));
        EXPECT_FALSE(d.IsUnloaded());
        d.CommandCancel->click();
        EXPECT_EQ(Packed(), before);
    }
}

// Export writes the copy including the editor's uncommitted text, and the first save dialog
// proposes "new.cb".
TEST_F(BookDialogTest, ExportWritesTheCopyWithTheOpenEdit) {
    FrmCommuBook& d = Open();
    Enter(6, 1);
    Type("1234");  // still in the editor
    const std::string path = BookPath("out.cb");
    services_.files.answers.push_back(QString::fromStdString(path));
    d.CommandOutput->click();
    ASSERT_EQ(services_.files.asked.size(), 1u);
    EXPECT_TRUE(services_.files.asked[0].save);
    EXPECT_EQ(services_.files.asked[0].request.FileName, QStringLiteral("new.cb"));
    EXPECT_TRUE(services_.messages.asked.empty());
    const Bytes written = ReadBytes(path);
    ASSERT_EQ(written.size(), kCommBookPackedSize);
    // Entry 5 begins at byte 70: its index, then the call ID.
    EXPECT_EQ(Bytes(written.begin() + 70, written.begin() + 77), (Bytes{5, 0, 0x31, 0x32, 0x33, 0x34, 0x00}));
    EXPECT_EQ(written, PackCommBook(d.CommBookFile()));
    // The editor stays; the next export proposes the chosen name.
    EXPECT_FALSE(d.Text1->isHidden());
    EXPECT_EQ(Program().CommBookFileName, path);
    Type("5");
    // An empty answer cancels the save dialog. The request still proposes the path chosen before,
    // and nothing is written.
    services_.files.answers.push_back(std::nullopt);
    d.CommandOutput->click();
    EXPECT_EQ(services_.files.asked[1].request.FileName, QString::fromStdString(path));
    EXPECT_EQ(ReadBytes(path), written);  // a cancelled save dialog writes nothing
    // Cancel after an export: the file stays, the data does not change.
    const auto before = Packed();
    d.CommandCancel->click();
    EXPECT_EQ(Packed(), before);
    EXPECT_EQ(ReadBytes(path), written);
}

// The existing file is longer than a book and read-only. The failed write must leave its bytes,
// report the reason and the path, and keep both the file name "new.cb" and the editor's "9".
TEST_F(BookDialogTest, AnExportThatFailsLeavesTheOldFile) {
    const std::string path = BookPath("ro.cb");
    WriteBytes(path, Bytes(kCommBookPackedSize + 5, 0x41));
    std::filesystem::permissions(path, std::filesystem::perms::owner_read, std::filesystem::perm_options::replace);
    FrmCommuBook& d = Open();
    Enter(1, 1);
    Type("9");
    services_.files.answers.push_back(QString::fromStdString(path));
    d.CommandOutput->click();
    EXPECT_EQ(services_.messages.texts(),
              QStringList{QString::fromStdString("file error.\nThe book file could not be written (Permission denied): " + path)});
    EXPECT_EQ(ReadBytes(path), Bytes(kCommBookPackedSize + 5, 0x41));
    EXPECT_EQ(Program().CommBookFileName, "new.cb");
    EXPECT_FALSE(d.IsUnloaded());
    EXPECT_EQ(d.Text1->Text(), QStringLiteral("9"));
}

// Both file dialogs are cancelled. Both requests are recorded, yet the copy, the file name and the
// test folder stay as they were, and no message appears.
TEST_F(BookDialogTest, CancelledFileDialogsChangeNothing) {
    Data().Radio.CommBook[4].Name = {'K', 'E', 'E', 'P', '\0', ' ', ' '};
    FrmCommuBook& d = Open();
    const CommBook copy = d.CommBookFile();
    services_.files.answers = {std::nullopt, std::nullopt};
    d.CommandInput->click();
    d.CommandOutput->click();
    EXPECT_EQ(services_.files.asked.size(), 2u);
    EXPECT_TRUE(d.CommBookFile() == copy);
    EXPECT_EQ(Program().CommBookFileName, "new.cb");
    EXPECT_TRUE(services_.messages.asked.empty());
    EXPECT_TRUE(std::filesystem::is_empty(folder_.Folder()));
}

// LoadHidden builds the dialog without showing it, with the grid already filled and no message or
// modal dialog shown. Destroying it writes nothing back to the data.
TEST_F(BookDialogTest, LoadsHiddenWithoutAskingAnything) {
    Data().Radio.CommBook[0].CallId = {'1', '2', '\0', ' ', ' '};
    const auto before = Packed();
    std::unique_ptr<FrmCommuBook> d = LoadHidden<FrmCommuBook>();
    EXPECT_TRUE(d->isHidden());
    EXPECT_EQ(d->MSFlexGrid1->TextMatrix(1, 1), QStringLiteral("12"));
    EXPECT_EQ(d->MSFlexGrid1->TextMatrix(128, 0), QStringLiteral("127"));
    EXPECT_TRUE(services_.messages.asked.empty());
    EXPECT_TRUE(services_.modal.shown.isEmpty());
    d.reset();
    EXPECT_EQ(Packed(), before);
}

// The registry's opener runs the dialog through the modal service, whose queued action plays the
// user: it picks row 2, column 2 (the name of entry 1), types "via menu" and presses OK. Of those
// eight characters the seven-byte name keeps "VIA MEN", in capitals.
TEST_F(BookDialogTest, TheOpenerShowsTheDialogModally) {
    ASSERT_TRUE(FindEditor("FrmCommuBook") && FindEditor("FrmCommuBook")->Open);
    services_.modal.actions.push_back([](QDialog& shown) {
        auto& d = dynamic_cast<FrmCommuBook&>(shown);
        d.MSFlexGrid1->SetRow(2);
        d.MSFlexGrid1->SetCol(2);
        QTest::keyClicks(d.Text1, QStringLiteral("via menu"));
        d.CommandOK->click();
    });
    OpenEditor("FrmCommuBook");
    EXPECT_EQ(services_.modal.shown, QStringList{QStringLiteral("FrmCommuBook")});
    EXPECT_EQ(FieldBytes(Data().Radio.CommBook[1].Name), "VIA MEN"sv);
}

}  // namespace
}  // namespace k26::test
