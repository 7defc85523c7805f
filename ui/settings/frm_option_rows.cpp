// The optional-functions dialog's controls, one row each.
#include "core/records/option_record.h"
#include "core/settings/option_lists.h"
#include "core/texts/lang_text.h"
#include "core/texts/text_items.h"
#include "ui/settings/frm_option.h"

namespace k26 {
namespace {

// Rows of lists 420 twips apart; the lists never shown stand beyond the
// right edge.
constexpr int kListHeight = 330;
// Rows are 420 twips apart from a top of 720: Row(0) is 720 and Row(9) is 720 + 9 * 420 = 4500.
// The form's height of 5700 leaves room below the last row.
constexpr int Row(int r) { return 720 + r * 420; }
// The left column of lists starts at x 2050 and is 1700 wide. It holds the visible lists on rows 0
// to 9, one list a row.
constexpr TwipsPlace Left(int r) { return {2050, Row(r), 1700, kListHeight}; }
// The right column starts at x 6700, so 6700 + 1700 = 8400 ends inside the form's width of 8700.
// Rows 0, 1 and 2 hold lists here, and row 4 holds the password box.
constexpr TwipsPlace Right(int r) { return {6700, Row(r), 1700, kListHeight}; }
// At x 9200 the place already lies past the form's width of 8700. Each row index from 0 to 9 is
// used by exactly one hidden list, so no two of them overlap.
constexpr TwipsPlace Beyond(int r) { return {9200, Row(r), 1200, kListHeight}; }
// The message: one box a character, side by side along the top.
constexpr TwipsPlace Box(int i) { return {2050 + i * 360, 240, 330, kListHeight}; }
// The index starts at 1, so InFrame(1) has its top at 150 and InFrame(3) has its top at 950.
// InFrame(3) ends at 950 + 330 = 1280, which is within Frame1's height of 1400. The x of 240 and
// width of 3000 also fit Frame1's width of 3400. The rows placed with InFrame name Frame1 as their
// container.
constexpr TwipsPlace InFrame(int j) { return {240, 150 + (j - 1) * 400, 3000, kListHeight}; }

// A stored value without an item selects nothing and stays until the user
// picks one.
const ListValue kIndex{.NoItemShowsFirst = false};
// This value is used only by the channel list, whose items come from OptionChannelItems. The text
// and value conversions are OptionChannelText and OptionChannelValue. The lambda wraps
// OptionChannelValue so the member gets a callable that takes the shown text and returns an int.
const ListValue kChannel{.NoItemShowsFirst = false,
                         .Text = OptionChannelText,
                         .Value = [](const std::string& text) -> int { return OptionChannelValue(text); }};

// The items for the time-out list are text 1755 first, then "1" to "30" each followed by the unit
// text. That makes 31 entries, so entry n is n units: entry 5 reads "5" plus the unit, and entry 0
// is the 1755 text. The same 1755 text opens the item lists of Combo1 11, 13 and 15.
ListItems TimeOutItems() {
    // The list starts with the 1755 text as its only entry, before the loop appends the numbered
    // ones.
    ListItems items{GetLangText(1755)};
    // The unit text is fetched once, outside the loop, and then joined to each of the 30 numbers.
    const std::string unit = GetLangText(1782);
    // The loop runs from 1 to 30 inclusive and never starts at 0, because entry 0 is already taken
    // by the 1755 text.
    for (int n = 1; n <= 30; ++n) items.push_back(std::to_string(n) + unit);
    return items;
}

}  // namespace

// The table is built the first time this is called. Every later call returns a reference to the
// same object.
const ControlTable& FrmOption::Table() {
    using enum ControlKind;
    using O = OptionRecord;
    // The function-local static is initialised once, and the language makes that first
    // initialisation thread-safe. Tab numbers run from 1 to 26 over the shown controls. Combo1 18
    // takes Tab 9, so focus moves from the display mode (8) to its side list before Combo1 1 (10).
    // Hidden rows carry no Tab. Check1 0 also has no Tab, and it stands beyond the right edge at
    // Row(10). Rows with ItemIds list text ids, while rows with Items call a function for their
    // entries. Every list stores through kIndex except the channel list, which uses kChannel. The
    // first Print numbers rise from 3 to 19 for the lists and from 20 to 22 for the three framed
    // ticks.
    static const ControlTable table{
        .Form = {.Name = "FrmOption", .Caption = 1701, .Width = 8700, .Height = 5700, .Labels = {.Gap = 30}},
        .Rows = {
            // The power-on message; its section prints the boxes joined.
            {.Kind = Text, .Name = {"Text1", 0}, .Label = {"Label2"}, .Caption = 1739, .Place = Box(0), .Tab = 1},
            {.Kind = Text, .Name = {"Text1", 1}, .Place = Box(1), .Tab = 2},
            {.Kind = Text, .Name = {"Text1", 2}, .Place = Box(2), .Tab = 3},
            {.Kind = Text, .Name = {"Text1", 3}, .Place = Box(3), .Tab = 4},
            {.Kind = Text, .Name = {"Text1", 4}, .Place = Box(4), .Tab = 5},
            {.Kind = Text, .Name = {"Text1", 5}, .Place = Box(5), .Tab = 6},
            {.Kind = Text, .Name = {"Text1", 6}, .Place = Box(6), .Tab = 7},
            // The display mode; its section prints list 18 after it on item 1.
            {.Name = {"Combo1", 0}, .Label = {"Label1", 0}, .Caption = 1702, .Place = Left(0),
             .ItemIds = {1750, 1751, 1752}, .Field = &O::Opt1702, .Value = kIndex, .Tab = 8},
            {.Name = {"Combo1", 1}, .Label = {"Label1", 1}, .Caption = 1703, .Place = Left(1), .ItemIds = {1753, 1754},
             .Field = &O::Opt1703, .Value = kIndex, .Tab = 10, .Print = {3, 10, 50}},
            {.Name = {"Combo1", 2}, .Label = {"Label1", 2}, .Caption = 1704, .Place = Left(2),
             .Items = OptionChannelItems, .Field = &O::Opt1704, .Value = kChannel, .Tab = 11, .Print = {4, 10, 50}},
            {.Name = {"Combo1", 3}, .Label = {"Label1", 3}, .Caption = 1705, .Place = Left(3),
             .Items = [] { return NumberTextItems(0, 20); }, .Field = &O::Opt1705, .Value = kIndex, .Tab = 12,
             .Print = {5, 10, 50}},
            {.Name = {"Combo1", 4}, .Label = {"Label1", 4}, .Caption = 1706, .Place = Beyond(0),
             .Items = [] { return NumberTextItems(0, 25); }, .Field = &O::Opt1706, .Value = kIndex, .Hidden = true},
            {.Name = {"Combo1", 5}, .Label = {"Label1", 5}, .Caption = 1707, .Place = Left(4),
             .ItemIds = {1747, 1748, 1749}, .Field = &O::Opt1707, .Value = kIndex, .Tab = 13, .Print = {6, 10, 50}},
            {.Name = {"Combo1", 6}, .Label = {"Label1", 6}, .Caption = 1708, .Place = Beyond(1),
             .ItemIds = {1790, 1791, 1792}, .Field = &O::Opt1708, .Value = kIndex, .Hidden = true},
            {.Name = {"Combo1", 7}, .Label = {"Label1", 7}, .Caption = 1709, .Place = Beyond(2),
             .Items = [] { return ListItems{"0s", "1s", "2s", "3s", "Always"}; }, .Field = &O::Opt1709,
             .Value = kIndex, .Hidden = true},
            {.Name = {"Combo1", 8}, .Label = {"Label1", 8}, .Caption = 1710, .Place = Left(5),
             .Items = [] { return NumberTextItems(1, 32); }, .Field = &O::Opt1710, .Value = kIndex, .Tab = 14,
             .Print = {7, 10, 50}},
            {.Name = {"Combo1", 9}, .Label = {"Label1", 9}, .Caption = 1711, .Place = Left(6),
             .Items = [] { return ListItems{"1750Hz", "2100Hz", "1000Hz", "1450Hz"}; }, .Field = &O::Opt1711,
             .Value = kIndex, .Tab = 15, .Print = {8, 10, 50}},
            {.Name = {"Combo1", 10}, .Label = {"Label1", 10}, .Caption = 1712, .Place = Left(7), .Items = TimeOutItems,
             .Field = &O::Opt1712, .Value = kIndex, .Tab = 16, .Print = {9, 10, 50}},
            {.Name = {"Combo1", 11}, .Label = {"Label1", 11}, .Caption = 1713, .Place = Left(8),
             .ItemIds = {1755, 1768, 1769, 1770}, .Field = &O::Opt1713, .Value = kIndex, .Tab = 17,
             .Print = {10, 10, 50}},
            {.Name = {"Combo1", 12}, .Label = {"Label1", 12}, .Caption = 1714, .Place = Left(9),
             .ItemIds = {1761, 1762}, .Field = &O::Opt1714, .Value = kIndex, .Tab = 18, .Print = {11, 10, 50}},
            {.Name = {"Combo1", 13}, .Label = {"Label1", 13}, .Caption = 1715, .Place = Beyond(3),
             .ItemIds = {1755, 1756}, .Field = &O::Opt1715, .Value = kIndex, .Hidden = true},
            {.Name = {"Combo1", 14}, .Label = {"Label1", 14}, .Caption = 1716, .Place = Right(0),
             .ItemIds = {1794, 1795}, .Field = &O::Opt1716, .Value = kIndex, .Tab = 19, .Print = {12, 10, 50}},
            {.Name = {"Combo1", 15}, .Label = {"Label1", 15}, .Caption = 1717, .Place = Beyond(4),
             .Items = [] { return ListItems{GetLangText(1755), "Repeater", "Busy"}; }, .Field = &O::BusyLock,
             .Value = kIndex, .Hidden = true},
            {.Name = {"Combo1", 16}, .Label = {"Label1", 16}, .Caption = 1718, .Place = Right(1),
             .ItemIds = {1755, 3010, 3011}, .Field = &O::Opt1718, .Value = kIndex, .Tab = 20, .Print = {13, 10, 50}},
            {.Name = {"Combo1", 17}, .Label = {"Label1", 17}, .Caption = 1719, .Place = Right(2),
             .ItemIds = {1798, 1799}, .Field = &O::Opt1719, .Value = kIndex, .Tab = 21, .Print = {14, 10, 50}},
            // Beside the display mode, wide enough for its items; no caption
            // of its own, shown while the display mode shows item 1.
            {.Name = {"Combo1", 18}, .Label = {"Label1", 18}, .Place = {3800, Row(0), 1395, kListHeight},
             .ItemIds = {1796, 1797}, .Field = &O::Opt1702Sub, .Value = kIndex, .Hidden = true, .Tab = 9},
            // Never filled, never shown, edit nothing: printed with their labels.
            {.Name = {"Combo1", 19}, .Label = {"Label1", 19}, .Caption = 1720, .Place = Beyond(5), .Hidden = true,
             .Print = {15, 10, 50}},
            {.Name = {"Combo1", 20}, .Label = {"Label1", 20}, .Caption = 1721, .Place = Beyond(6), .Hidden = true,
             .Print = {16, 10, 50}},
            {.Name = {"Combo1", 21}, .Label = {"Label1", 21}, .Caption = 1722, .Place = Beyond(7), .Hidden = true,
             .Print = {17, 10, 50}},
            {.Name = {"Combo1", 22}, .Label = {"Label1", 22}, .Caption = 1723, .Place = Beyond(8), .Hidden = true,
             .Print = {18, 10, 50}},
            {.Name = {"Combo1", 23}, .Label = {"Label1", 23}, .Caption = 1724, .Place = Beyond(9), .Hidden = true,
             .Print = {19, 10, 50}},
            // The power-on password: the box is masked and comes with the tick.
            {.Kind = Check, .Name = {"Check2"}, .Caption = 1737, .Place = {5000, Row(3), 3400, kListHeight},
             .Field = &O::PowerOnPasswordOn, .Tab = 22},
            {.Kind = Text, .Name = {"Text2"}, .Label = {"Label3"}, .Caption = 1738, .Place = Right(4), .Tab = 23},
            {.Kind = Panel, .Name = {"Frame1"}, .Place = {5000, Row(5), 3400, 1400}},
            {.Kind = Check, .Name = {"Check1", 0}, .Caption = 1730, .Place = {9200, Row(10), 2000, kListHeight},
             .Field = &O::FunctionOperation, .Hidden = true},
            {.Kind = Check, .Name = {"Check1", 1}, .Caption = 1731, .Place = InFrame(1), .In = {"Frame1"},
             .Field = &O::InternalFunctionOperation, .Tab = 24, .Print = {20, 10, 55}},
            {.Kind = Check, .Name = {"Check1", 2}, .Caption = 1732, .Place = InFrame(2), .In = {"Frame1"},
             .Field = &O::InitialiseKeys, .Tab = 25, .Print = {21, 10, 55}},
            {.Kind = Check, .Name = {"Check1", 3}, .Caption = 1733, .Place = InFrame(3), .In = {"Frame1"},
             .Field = &O::TailToneElimination, .Tab = 26, .Print = {22, 10, 55}},
        }};
    // The reference stays valid for the rest of the program, since it points at the static table.
    return table;
}

}  // namespace k26
