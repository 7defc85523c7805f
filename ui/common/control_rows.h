#pragma once
// The row kit: a settings dialog declared as one table, a row a control.
//
// A row says once everything the dialog and the report need of a control:
// its designer name (control array and index), the label beside it, its
// caption (a text id, a fixed text or a text made at load), its place in
// twips, the frame it stands in, its list items, the record field it edits
// and how a value selects an item, whether it is ever shown, its place in
// the tab order, and where the report prints it. From the table the kit
// builds the controls, captions them (labels sized to their captions and
// placed the table's gap left of their controls), fills the lists, shows a
// record and stores it back, chains the tab order, and tells the report
// what to print. What a Part gives a control of its own (a click rule, a
// key filter, a list built from other lists) stays hand-written in the
// dialog, which reaches its controls by their designer names.
//
// A dialog keeps its table as a static Table() of its class (in
// frm_<name>_rows.cpp where the table is long, else beside the dialog's
// code), and its kit (the controls built from it) as a member:
//
//   const ControlTable& FrmFoo::Table() {           // frm_foo_rows.cpp
//       using enum ControlKind;
//       static const ControlTable table{
//           .Form = {.Name = "FrmFoo", .Caption = 3000, .Width = 5000, .Height = 2400, .Labels = {.Gap = 100}},
//           .Rows = {
//               {.Name = {"Combo1", 0}, .Label = {"Label1", 0}, .Caption = 3001, .Place = {2280, 240, 1500, 330},
//                .ItemIds = {3010, 3011}, .Field = &FooRecord::Mode, .Tab = 1, .Print = {1, 10, 50}},
//               {.Name = {"Combo1", 1}, .Label = {"Label1", 1}, .Caption = 3002, .Place = {2280, 720, 1500, 330},
//                .Items = DelayItems, .Field = &FooRecord::Delay, .Value = {.Offset = 5}, .Hidden = true},
//               {.Kind = Frame, .Name = {"Frame1"}, .Caption = 3003, .Place = {120, 1200, 4700, 800},
//                .Print = {2, 10}},
//               {.Kind = Check, .Name = {"Check1"}, .Caption = 3004, .Place = {240, 300, 3000, 330},
//                .In = {"Frame1"}, .Field = &FooRecord::Beep, .Tab = 2, .Print = {3, 15, 50}},
//           }};
//       return table;
//   }
//
//   // frm_foo.h:  static const ControlTable& Table();
//   //             const ControlRows& Rows() const { return rows_; }
//   //             ControlRows rows_{Table()};
//   void FrmFoo::BuildControls() {
//       rows_.Build(this);                       // every control, named, placed, hidden or not
//       rows_.Bind("Label1", Label1);            // the designer names the code uses
//       rows_.Bind("Combo1", Combo1);
//       Check1 = rows_.Get<CheckBox>("Check1");
//       rows_.OnClick("Combo1", [this](int i) { Combo1_Click(i); });
//       ... OK and Cancel (AddOkCancel), anything no row kind covers (NewControl) ...
//       rows_.ChainTabs({CommandOK, CommandCancel});
//   }
//   void FrmFoo::Form_Load() {
//       rows_.Caption();                         // captions, labels placed
//       rows_.Fill();                            // list items
//       copy_ = Data().Radio.Settings.Foo;
//       rows_.Load(copy_);                       // the record shown, row by row, click handlers running
//   }
//   void FrmFoo::CommandOK_Click() { rows_.Store(copy_); ... }
//   // The report (print/printed_rows.h), the dialog loaded hidden:
//   //   PrintControlRows(report, dialog->Rows());
//
// Rows are built, captioned, filled and loaded in table order; a row's
// label is built just before its control (a label the designer built
// earlier is a label row of its own, Beside the control). Showing a value runs the
// control's click handler as a user's change does (the loads rely on it):
// a row whose rule brings other controls into line stands before them.
// A text box's row names the record's text it edits (RecordText): a field
// on the kit's text path (field_text_box.h), one box or a row of boxes, or
// a text the record makes, such as a frequency.
// Rows that repeat (a column of like lists) may be made in a loop: the
// table is an ordinary vector, built once.
#include <QString>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/helpers/list_helpers.h"
#include "core/helpers/list_value.h"
#include "core/helpers/record_field.h"
#include "core/texts/record_text.h"
#include "platform/placement.h"
#include "ui/common/field_text_box.h"

class QLabel;

namespace k26 {

class Dialog;

// The kind of a row's control: a label on its own, a drop-down list
// (ListBox), a check box (CheckBox), a text box (TextBox), a frame with a
// caption (QGroupBox), a plain framed panel (QFrame), a button that Enter
// never presses (QPushButton). Controls of other kinds (a grid, a tab
// control, a multi-line box) the dialog builds itself with NewControl, or
// names a maker for in the row (ControlRow::Make) where the control must
// stand among the rows in the build and tab order.
enum class ControlKind { Label, List, Check, Text, Frame, Panel, Button };

// A designer name: "Combo1" with index 3 is the object "Combo1_3"; a single
// control ("Check2") has no index.
struct ControlName {
    const char* Array = nullptr;
    int Index = -1;

    QString ObjectName() const;
    bool Is(std::string_view array) const { return Array && array == Array; }
    explicit operator bool() const { return Array != nullptr; }
};

// Where the report prints a row: on the section's row `Line` (1 first; 0
// not printed by the table), its caption at LabelAt % of the page width and
// its value at ValueAt % (< 0: not printed). Rows that share a line print
// on it side by side. The caption is the label's text, or for a check box,
// frame or label its own; the value is the list's or box's text, a check
// box's on/off text.
struct RowPrint {
    int Line = 0;
    double LabelAt = -1;
    double ValueAt = -1;
};

// Where labels without a place of their own start out: `Left` and `Width`
// until they are captioned, `Drop` below the control's top and `Shrink`
// less high than it; captioned, they end `Gap` twips left of the control,
// and with `Centre` their middle is level with the control's.
struct LabelLayout {
    int Gap = 100;
    int Left = 120;
    int Width = 1200;
    int Drop = 30;
    int Shrink = 60;
    bool Centre = false;

    // Where such a label starts out beside a control at `control`.
    constexpr TwipsPlace StartBeside(const TwipsPlace& control) const {
        return {Left, control.Top + Drop, Width, control.Height - Shrink};
    }
};

// A row that comes up with the record only when one of its fields holds
// one of some values (a tone's list with its tone type, a code list with
// its signalling kind).
struct ShownWith {
    RecordField Field{};
    std::vector<int> Values{};
};

// A field shown one character a box: the row's box and those of the rows
// after it, Count in all; a blank leaves its box empty with BlankShowsEmpty.
struct BoxedText {
    std::size_t Count = 1;
    bool BlankShowsEmpty = false;
};

// One control of a dialog.
struct ControlRow {
    ControlKind Kind = ControlKind::List;
    ControlName Name{};
    ControlName Label{};  // the label beside it (lists and text boxes)
    // A label row for a control built later (its label's place in the build
    // order is its own): captioned, it is placed the table's gap left of the
    // control of this name.
    ControlName Beside{};
    // Its caption: the label's when it has one, else its own (check box,
    // frame, label). A text id, a text the same in every language, or a text
    // made at load (UTF-8); the first one given counts.
    int Caption = 0;
    const char* Literal = nullptr;
    std::function<std::string()> CaptionText{};
    TwipsPlace Place{};
    // The label's own place. Without one the label stands level with the
    // control and, once captioned, sized to its caption with its right edge
    // the table's gap left of the control.
    std::optional<TwipsPlace> LabelPlace{};
    // Where a label without a place of its own starts and its gap, when they
    // differ from the table's (Form.Labels).
    std::optional<LabelLayout> Labels{};
    // The frame or panel it stands in (a row before it, or a parent the
    // dialog hands to Build); Place is inside it.
    ControlName In{};
    // A control of a kind the kit does not build (a grid, a multi-line box):
    // made by this on its parent and set up by it; the kit names, places and
    // hides it as any other, and Kind is not used. Its value is the dialog's.
    std::function<QWidget*(QWidget* parent)> Make{};
    // List items: texts by id, else made at load; a list with neither is
    // never filled.
    std::vector<int> ItemIds{};
    std::function<ListItems()> Items{};
    // The record field it shows and stores (lists and check boxes); none for
    // a control whose value the dialog handles itself.
    RecordField Field{};
    ListValue Value{};  // lists: how the field's value selects an item
    // The record's text it shows, stores and prints (text boxes), and for a
    // field shown a character a box, the boxes.
    RecordText Text{};
    BoxedText Boxes{};
    // Hidden as a load starts, and shown (unless Hidden) and loaded only
    // when the record's field holds one of the values; else it keeps the
    // state the dialog's rules give it.
    std::optional<ShownWith> When{};
    // Shown from its field, but stored by the dialog's own rule or by
    // another row of the same field.
    bool ShowOnly = false;
    // Hidden from the design on: still filled, loaded, stored and printed;
    // only the dialog's own rules ever show it.
    bool Hidden = false;
    // Its place in the tab order, 1 first; 0 keeps the place it was built in
    // (controls never shown, or every row of a table whose order is the tab
    // order).
    int Tab = 0;
    RowPrint Print{};
};

// The signalling editors' captions and items from their own texts
// (OPTION), made at load so that they follow the language: for CaptionText
// and Items.
std::function<std::string()> OptionCaption(int id);
std::function<ListItems()> OptionItems(std::vector<int> ids);
// The texts of those ids now, in this order.
ListItems OptionTexts(const std::vector<int>& ids);

// The dialog itself: its object name, caption (a text id, or a text made at
// load), client size in twips (0: the size its layout gives) and labels.
struct FormRow {
    const char* Name = nullptr;
    int Caption = 0;
    std::function<std::string()> CaptionText{};
    int Width = 0;
    int Height = 0;
    LabelLayout Labels{};
};

struct ControlTable {
    FormRow Form{};
    std::vector<ControlRow> Rows{};
};

// One control as built from its row.
struct BuiltControl {
    const ControlRow* Row = nullptr;
    QWidget* Control = nullptr;
    QLabel* Label = nullptr;  // the label beside it, if any
};

// One item the report prints: a control's caption or its value, at a share
// of the page width.
struct PrintedItem {
    double At = 0;
    const QWidget* Control = nullptr;  // the label, check box, frame, list or box
    bool Caption = false;              // its caption (else its value)
};
struct PrintedLine {
    int Line = 0;
    std::vector<PrintedItem> Items;
};

class ControlRows {
public:
    // The table must outlive the kit (tables are static).
    explicit ControlRows(const ControlTable& table) : table_(table) {}
    ControlRows(const ControlRows&) = delete;
    ControlRows& operator=(const ControlRows&) = delete;

    const std::vector<BuiltControl>& Controls() const { return built_; }

    // A parent built by the dialog (a tab page, say) that rows name as In.
    struct Parent {
        ControlName Name;
        QWidget* Widget = nullptr;
    };

    // Names and sizes `form` and builds every row's control (and label) on
    // it or on the parent it names, at its place, in table order; controls
    // marked hidden are hidden.
    void Build(Dialog* form, std::initializer_list<Parent> parents = {});

    // The control or label of that designer name; throws std::logic_error
    // when there is none of type W (a fault of the table or the dialog).
    template <class W>
    W* Get(std::string_view array, int index = -1) const {
        W* w = qobject_cast<W*>(Find(array, index));
        if (!w) Missing(array, index);
        return w;
    }
    // Element i of `out` := control or label `array`(i), for every i but the
    // indexes the form leaves `absent` (those stay null); throws when one is
    // missing.
    template <class W, std::size_t N>
    void Bind(std::string_view array, std::array<W*, N>& out, std::initializer_list<int> absent = {}) const {
        for (std::size_t i = 0; i < N; ++i) {
            const int index = static_cast<int>(i);
            const bool skipped = std::find(absent.begin(), absent.end(), index) != absent.end();
            out[i] = skipped ? nullptr : Get<W>(array, index);
        }
    }

    // The click of every list, check box and button of that array (or of the
    // single control) runs `handler` with the control's index (-1 for a
    // single one).
    void OnClick(std::string_view array, std::function<void(int index)> handler) const;

    // The value of that control's row is shown by `show` in its place in the
    // load (a list whose items the dialog's rules make), not by the row's
    // value rule.
    void OnShow(const QWidget* control, std::function<void(int value)> show);

    // Chains the tab order: the rows with a tab place, in its order, then
    // `after` (OK and Cancel). As with QWidget::setTabOrder, the first of
    // them keeps its place in the focus chain and the others follow it.
    void ChainTabs(std::initializer_list<QWidget*> after = {}) const;

    // Captions the form and every row, places the labels beside their
    // controls, and captions OK and Cancel.
    void Caption() const;
    // Fills every list that has items.
    void Fill() const;

    // Shows each row's field or text of `record`, in table order: a list
    // selects the item its value rule gives (nothing selected: see
    // ListValue), a check box ticks for 1, a text box shows its text. Click
    // handlers run as for a user's change. A row shown only With some values
    // of a field is hidden first, and comes up and is loaded only with them.
    template <class R>
    void Load(const R& record) const {
        const LoadingScope loading(*this);
        for (const BuiltControl& b : built_)
            if (b.Row->When) b.Control->setVisible(false);
        for (const BuiltControl& b : built_) {
            if (b.Row->When) {
                const ShownWith& when = *b.Row->When;
                const int value = when.Field.Get(record);
                if (std::find(when.Values.begin(), when.Values.end(), value) == when.Values.end()) continue;
                if (!b.Row->Hidden) b.Control->setVisible(true);
            }
            if (b.Row->Field) Show(b, b.Row->Field.Get(record));
            if (b.Row->Text) ShowText(b, b.Row->Text.Show(record));
        }
    }
    // Whether a Load is running: a click handler can tell the load's own
    // selections from a user's change.
    bool Loading() const { return loading_; }
    // Shows the field or text of one control (a dialog whose load order is
    // a rule of its own).
    template <class R>
    void Load(const R& record, const QWidget* control) const {
        const BuiltControl& b = Of(control);
        if (b.Row->Field) Show(b, b.Row->Field.Get(record));
        if (b.Row->Text) ShowText(b, b.Row->Text.Show(record));
    }
    // Stores every row's field and text into `record` from its control (but
    // a list with nothing selected whose rule keeps the field, and a row
    // shown only).
    template <class R>
    void Store(R& record) const {
        for (const BuiltControl& b : built_) {
            if (Stores(b)) b.Row->Field.Set(record, Value(b));
            if (b.Row->Text.Stores()) b.Row->Text.Store(record, StoredText(b));
        }
    }
    // Stores the field of one control (a user's pick, say).
    template <class R>
    void Store(R& record, const QWidget* control) const {
        const BuiltControl& b = Of(control);
        if (Stores(b)) b.Row->Field.Set(record, Value(b));
    }

    // The rows the report prints on lines first..last, line by line.
    std::vector<PrintedLine> PrintedLines(int first = 1, int last = 1 << 30) const;

    // The kit's text path of a text row of a field (one box): what it
    // stores now, and a value the dialog rewrites.
    FieldTextBox& FieldBox(const QWidget* control);

private:
    struct LoadingScope {
        explicit LoadingScope(const ControlRows& rows) : rows_(rows) { rows_.loading_ = true; }
        ~LoadingScope() { rows_.loading_ = false; }
        const ControlRows& rows_;
    };
    // The text path of each text row of a field, and of each row of boxes
    // (on its first row).
    struct RowText {
        const BuiltControl* Built = nullptr;
        std::unique_ptr<FieldTextBox> Box;
        std::unique_ptr<FieldTextBoxes> Boxes;
    };
    void AttachTexts();
    const RowText* TextOf(const BuiltControl& b) const;
    void ShowText(const BuiltControl& b, const std::string& text) const;
    std::string StoredText(const BuiltControl& b) const;

    QWidget* Find(std::string_view array, int index) const;
    [[noreturn]] static void Missing(std::string_view array, int index);
    const BuiltControl& Of(const QWidget* control) const;
    void Show(const BuiltControl& b, int value) const;
    // Whether a store writes the row's field: it has one, and it is not a
    // list with nothing selected whose rule keeps the field.
    bool Stores(const BuiltControl& b) const;
    int Value(const BuiltControl& b) const;

    const ControlTable& table_;
    Dialog* form_ = nullptr;
    std::vector<Parent> parents_;
    std::vector<BuiltControl> built_;
    std::vector<RowText> texts_;
    std::vector<std::pair<const QWidget*, std::function<void(int)>>> shows_;
    mutable bool loading_ = false;
};

}  // namespace k26
