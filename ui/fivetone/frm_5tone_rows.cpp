// The 5-tone settings dialog's controls, one row each, and the code list's
// columns.
#include <QPlainTextEdit>

#include "core/fivetone/five_tone_lists.h"
#include "core/fivetone/five_tone_standards.h"
#include "core/state/data_state.h"
#include "core/texts/lang_text.h"
#include "core/texts/text_items.h"
#include "platform/flex_grid.h"
#include "ui/fivetone/frm_5tone.h"

namespace k26 {
namespace {

// At most 1000 pixels wide at 96 DPI, so that the dialog and its frame fit
// a 1024-pixel screen.
constexpr int kFormWidth = 15000;
constexpr int kFormHeight = 9960;
constexpr int kListHeight = 330;

// Text2 and Combo1(1) to Combo1(12), in two columns of the own settings.
constexpr int kColumnA = 2400;
constexpr int kColumnB = 6000;
constexpr int RowTop(int i) { return 180 + 420 * i; }
constexpr TwipsPlace ColumnA(int row, int width = 1440) { return {kColumnA, RowTop(row), width, kListHeight}; }
constexpr TwipsPlace ColumnB(int row) { return {kColumnB, RowTop(row), 1200, kListHeight}; }
// The table's labels: the kit's layout, 100 twips left of their controls.
constexpr LabelLayout kLabels{.Gap = 100};
// Where a label built before its control starts out, as the kit starts a
// row's own label (it is placed beside the control once captioned).
constexpr TwipsPlace LabelOf(const TwipsPlace& control, int width) {
    TwipsPlace place = kLabels.StartBeside(control);
    place.Width = width;
    return place;
}

// The PTT-ID frames and their controls (inside the frame).
constexpr TwipsPlace kFrame1Places[2] = {{7440, 60, 5520, 1320}, {7440, 1440, 5520, 1320}};
constexpr TwipsPlace kText4Place = {840, 300, 3240, kListHeight};
constexpr TwipsPlace kSpecialInFrame = {4200, 270, 1200, 390};
constexpr TwipsPlace kCombo4Place = {840, 780, 1800, kListHeight};
constexpr TwipsPlace kCombo5Place = {2760, 780, 960, kListHeight};

// The information code: its number beside the frame, the frame below the
// grid, its controls inside the frame.
constexpr TwipsPlace kCombo6Place = {1200, 8460, 780, kListHeight};
constexpr TwipsPlace kFrame3Place = {2160, 8220, 10860, 840};
constexpr TwipsPlace kInfoPlaces[4] = {
    {1680, 330, 1800, kListHeight},  // Combo7(0)
    {5340, 330, 1350, kListHeight},  // Combo7(1)
    {7380, 330, 1440, kListHeight},  // Text5
    {9660, 330, 1020, kListHeight},  // Text7
};

std::function<ListItems()> Items(FiveToneList list) {
    return [list] { return FiveToneListItems(list, GetLangText(1755)); };
}
ListItems Standards() { return FiveToneStandardNames(); }

// How each list shows and stores its value (core/fivetone/five_tone_lists.h). A
// stored value without an item shows item 0 in the timing, pause-code and
// decode-time lists, which OK then stores; in every other list it shows no
// selection and is kept while the user leaves that list alone.
ListValue ValueOf(FiveToneList list, bool noItemShowsFirst) {
    return {.Item = [list](int value) { return FiveToneListIndex(list, value); },
            .ItemValue = [list](int item) { return FiveToneListValue(list, item); },
            .NoItemShowsFirst = noItemShowsFirst,
            .NoItemKeeps = true};
}
ListValue Timing(FiveToneList list) { return ValueOf(list, true); }
// A tone length outside 30 to 100 shows "70".
const ListValue kToneLength{
    .Item = [](int value) { return FiveToneListIndex(FiveToneList::ToneLength, value >= 30 && value <= 100 ? value : 70); },
    .ItemValue = [](int item) { return FiveToneListValue(FiveToneList::ToneLength, item); },
    .NoItemShowsFirst = false,
    .NoItemKeeps = true};
const ListValue kIndexKept{.NoItemShowsFirst = false, .NoItemKeeps = true};

using F = FiveToneSettings;
// The decode time lives in the working data, not in the edit copy: every
// store writes it there directly, so that Cancel keeps it.
const RecordField kDecodeTime = RecordField::Of<F>(
    [](const F&) { return static_cast<int>(Data().Radio.FiveToneDecodeTime); },
    [](F&, int v) { Data().Radio.FiveToneDecodeTime = static_cast<std::uint8_t>(v); });
// A field of the PTT-ID begin or end code.
RecordField PttId(FiveToneEntry F::*entry, std::uint8_t FiveToneEntry::*field) {
    return RecordField::Of<F>([entry, field](const F& f) { return static_cast<int>(f.*entry.*field); },
                              [entry, field](F& f, int v) { f.*entry.*field = static_cast<std::uint8_t>(v); });
}

// The code list, 101 rows by 6 columns, with its heads row and its number
// and kind columns fixed.
QWidget* MakeCodeList(QWidget* parent) {
    auto* g = new FlexGrid(parent);
    g->SetRows(Frm5Tone::kGridRows);
    g->SetCols(Frm5Tone::kGridCols);
    g->SetFixedRows(1);
    g->SetFixedCols(2);
    return g;
}
// The description of a standard: read-only, lines as they are.
QWidget* MakeDescriptionBox(QWidget* parent) {
    auto* t = new QPlainTextEdit(parent);
    t->setReadOnly(true);
    t->setLineWrapMode(QPlainTextEdit::NoWrap);
    return t;
}

// The own settings: Combo1(i) with its label Label1(i).
ControlRow SettingsList(int i, TwipsPlace place, std::function<std::string()> caption,
                        std::function<ListItems()> items, RecordField field, ListValue value, RowPrint print) {
    return {.Name = {"Combo1", i}, .Label = {"Label1", i}, .CaptionText = std::move(caption), .Place = place,
            .Items = std::move(items), .Field = std::move(field), .Value = std::move(value), .Print = print};
}

ControlRow Hidden(ControlRow row) {
    row.Hidden = true;
    return row;
}

// A PTT-ID frame (0 the begin code, 1 the end code), printed on lines 8
// and 9; its special-call button comes after both frames.
void AddPttIdFrame(std::vector<ControlRow>& rows, int i) {
    using enum ControlKind;
    const int line = Frm5Tone::kPrintedPttIdFirst + i;
    FiveToneEntry F::*entry = i == 0 ? &F::PttIdBot : &F::PttIdEot;
    rows.push_back({.Kind = Frame, .Name = {"Frame1", i}, .CaptionText = OptionCaption(i == 0 ? 60302 : 60303),
                    .Place = kFrame1Places[i], .Print = {line, 10}});
    rows.push_back({.Kind = Text, .Name = {"Text4", i}, .Label = {"Label2", i}, .CaptionText = OptionCaption(60079),
                    .Place = kText4Place, .In = {"Frame1", i}, .Print = {line, -1, 35}});
    rows.push_back({.Name = {"Combo4", i}, .Place = kCombo4Place, .In = {"Frame1", i}, .Items = Standards,
                    .Field = PttId(entry, &FiveToneEntry::Standard), .Value = kIndexKept, .Print = {line, -1, 65}});
    rows.push_back({.Name = {"Combo5", i}, .Place = kCombo5Place, .In = {"Frame1", i},
                    .Items = Items(FiveToneList::ToneLength), .Field = PttId(entry, &FiveToneEntry::ToneLength),
                    .Value = kToneLength, .Print = {line, -1, 80}});
}

std::vector<ControlRow> TableRows() {
    using enum ControlKind;
    using enum FiveToneList;
    std::vector<ControlRow> rows{
        {.Kind = Frame, .Name = {"Frame2"}, .Place = {60, 0, 7260, 3000}},
        // The Self ID's label, built before the lists as the designer did.
        {.Kind = Label, .Name = {"Label1", 0}, .Beside = {"Text2"}, .CaptionText = OptionCaption(60072),
         .Place = LabelOf(ColumnA(0), 1200), .Print = {1, 10}},
        // The standard list: wide enough for "EURO SIGNAL". Lines 1 to 5
        // print two lists each, the Self ID's beside the standard.
        SettingsList(1, ColumnA(1, 1650), [] { return GetLangText(3004); }, Standards, &F::Standard, kIndexKept,
                     {1, 55, 75}),
        SettingsList(2, ColumnA(2), OptionCaption(60070), OptionItems(Frm5Tone::kResponseIds), &F::DecodeResponse, kIndexKept,
                     {2, 10, 35}),
        SettingsList(3, ColumnA(3), OptionCaption(60071), Items(ToneLength), &F::ToneLength, kToneLength, {2, 55, 75}),
        SettingsList(4, ColumnA(4), OptionCaption(60081), Items(TenMsFromOne), &F::Time60081, Timing(TenMsFromOne),
                     {3, 10, 35}),
        SettingsList(5, ColumnA(5), OptionCaption(60307), Items(TenthSeconds), &F::Time60307, Timing(TenthSeconds),
                     {3, 55, 75}),
        SettingsList(6, ColumnB(0), OptionCaption(60308), Items(TenMsFromOne), &F::Time60308, Timing(TenMsFromOne),
                     {4, 10, 35}),
        SettingsList(7, ColumnB(1), OptionCaption(60309), Items(Time60309), &F::Time60309, Timing(Time60309), {4, 55, 75}),
        SettingsList(8, ColumnB(2), OptionCaption(60310), Items(TenMsFromOne), &F::FirstDigitDelay, Timing(TenMsFromOne),
                     {5, 10, 35}),
        SettingsList(9, ColumnB(3), OptionCaption(60311), Items(PauseTime), &F::PauseTime, Timing(PauseTime), {5, 55, 75}),
        // Pause code, decode time and first-code delay are not printed.
        SettingsList(10, ColumnB(4), OptionCaption(60314), Items(PauseCode), &F::PauseCode, Timing(PauseCode), {}),
        SettingsList(11, ColumnB(5), OptionCaption(60315), Items(DecodeTime), kDecodeTime, Timing(DecodeTime), {}),
        // Hidden from the design on; filled and stored like the others.
        Hidden(SettingsList(12, ColumnB(6), OptionCaption(60316), Items(FirstCodeDelay), &F::FirstCodeDelay,
                            Timing(FirstCodeDelay), {})),
        {.Kind = Text, .Name = {"Text2"}, .Place = ColumnA(0), .Print = {1, -1, 35}},
        // Shown and stored by the dialog (a stored 2 shows greyed).
        {.Kind = Check, .Name = {"Check1"}, .CaptionText = OptionCaption(60312), .Place = ColumnA(6, 2400), .Print = {6, 10, 35}},
    };
    AddPttIdFrame(rows, 0);
    AddPttIdFrame(rows, 1);
    const std::vector<ControlRow> rest{
        {.Kind = Button, .Name = {"Command2"}, .CaptionText = OptionCaption(60062), .Place = kSpecialInFrame, .In = {"Frame1", 0}},
        {.Kind = Button, .Name = {"Command3"}, .CaptionText = OptionCaption(60062), .Place = kSpecialInFrame, .In = {"Frame1", 1}},
        {.Name = {"MSHFlexGrid1"}, .Place = {120, 3060, 10830, 5040}, .Make = MakeCodeList},
        {.Name = {"Text1"}, .Place = {11130, 3060, 3750, 5040}, .Make = MakeDescriptionBox},
        // The information code shown: its number, then the frame whose
        // caption the number's click sets; the heads print on line 7.
        {.Name = {"Combo6"}, .Label = {"Label3"}, .CaptionText = OptionCaption(60095), .Place = kCombo6Place,
         .Items = [] { return NumberTextItems(1, static_cast<int>(kFiveToneInfoCodeCount)); },
         .Print = {Frm5Tone::kPrintedSettingsLast, 10}},
        {.Kind = Frame, .Name = {"Frame3"}, .Place = kFrame3Place},
        {.Kind = Label, .Name = {"Label4", 0}, .Beside = {"Combo7", 0}, .CaptionText = OptionCaption(60096),
         .Place = LabelOf(kInfoPlaces[0], 900), .In = {"Frame3"}, .Print = {Frm5Tone::kPrintedSettingsLast, 25}},
        {.Kind = Label, .Name = {"Label4", 1}, .Beside = {"Combo7", 1}, .CaptionText = OptionCaption(60070),
         .Place = LabelOf(kInfoPlaces[1], 900), .In = {"Frame3"}, .Print = {Frm5Tone::kPrintedSettingsLast, 40}},
        {.Kind = Label, .Name = {"Label4", 2}, .Beside = {"Text5"}, .CaptionText = OptionCaption(60097),
         .Place = LabelOf(kInfoPlaces[2], 900), .In = {"Frame3"}, .Print = {Frm5Tone::kPrintedSettingsLast, 60}},
        {.Kind = Label, .Name = {"Label4", 3}, .Beside = {"Text7"}, .CaptionText = OptionCaption(60306),
         .Place = LabelOf(kInfoPlaces[3], 900), .In = {"Frame3"}, .Print = {Frm5Tone::kPrintedSettingsLast, 80}},
        // Its decode function (3 kill, 4 stun, 5 wake-up) and response, code
        // digits and name, shown and stored by the dialog.
        {.Name = {"Combo7", 0}, .Place = kInfoPlaces[0], .In = {"Frame3"},
         .Items = OptionItems({60098, 60075, 60074, 60069, 60093, 60082, 60099})},
        {.Name = {"Combo7", 1}, .Place = kInfoPlaces[1], .In = {"Frame3"}, .Items = OptionItems(Frm5Tone::kResponseIds)},
        {.Kind = Text, .Name = {"Text5"}, .Place = kInfoPlaces[2], .In = {"Frame3"}},
        {.Kind = Text, .Name = {"Text7"}, .Place = kInfoPlaces[3], .In = {"Frame3"}},
        {.Kind = Button, .Name = {"Command1"}, .CaptionText = OptionCaption(60062), .Place = {13200, 8460, 1200, 390}},
        // The user-defined standard's opener, which nothing shows.
        {.Kind = Button, .Name = {"Command4"}, .Literal = "&Edit", .Place = {14520, 8460, 1200, 390}, .Hidden = true},
    };
    rows.insert(rows.end(), rest.begin(), rest.end());
    return rows;
}

}  // namespace

// The tab order is the table's (the designer's order of creation): no row
// has a tab place of its own.
const ControlTable& Frm5Tone::Table() {
    static const ControlTable table{
        .Form = {.Name = "Frm5Tone", .CaptionText = OptionCaption(60052), .Width = kFormWidth, .Height = kFormHeight,
                 .Labels = kLabels},
        .Rows = TableRows()};
    return table;
}

const std::array<Frm5Tone::CodeListColumn, Frm5Tone::kGridCols>& Frm5Tone::CodeListColumns() {
    // The number column holds its Chinese head, the standard column the
    // in-grid list with "EURO SIGNAL".
    static constexpr std::array<CodeListColumn, kGridCols> columns{{
        {60053, 480}, {60062, 1200}, {60079, 4300}, {60061, 1680}, {60080, 1800}, {60305, 1050}}};
    return columns;
}

}  // namespace k26
