// The programmable-keys dialog's controls: a list for each key slot, in one
// column whose rows, and with them the tab order, follow the keys on the
// radio.
#include <algorithm>

#include "core/settings/key_functions.h"
#include "ui/settings/frm_key_set.h"

namespace k26 {
namespace {

// One column of rows (twips); a small gap between the groups of five.
constexpr int kListLeft = 2100;
constexpr int kListWidth = 2100;
constexpr int kListHeight = 330;
constexpr int RowTop(int row) { return 240 + row * 390 + (row / 5) * 120; }

// The row of a slot in the column, 0 the top one.
int RowOf(int slot) {
    const auto it = std::find(kKeyRowOrder.begin(), kKeyRowOrder.end(), slot);
    return static_cast<int>(it - kKeyRowOrder.begin());
}

}  // namespace

const ControlTable& FrmKeySet::Table() {
    static const ControlTable table = [] {
        ControlTable t{.Form = {.Name = "FrmKeySet",
                                .Caption = 6000,
                                // OK and Cancel (frm_key_set.cpp) stand below the column.
                                .Width = 4440,
                                .Height = 7210,
                                .Labels = {.Gap = 50, .Width = 1500}}};
        // Slot i is Combo1(i), built in slot order as the designer numbered
        // them; a stored code without an item (above 20) shows function 0,
        // and OK stores what each list shows.
        for (int slot = 0; slot < kSlotCount; ++slot) {
            const int row = RowOf(slot);
            t.Rows.push_back({.Name = {"Combo1", slot},
                              .Label = {"Label1", slot},
                              .CaptionText = [slot] { return KeyLabelText(slot); },
                              .Place = {kListLeft, RowTop(row), kListWidth, kListHeight},
                              .Items = KeyFunctionItems,
                              .Field = RecordField::Element<KeyFunctions>(static_cast<std::size_t>(slot)),
                              .Tab = row + 1});
        }
        return t;
    }();
    return table;
}

}  // namespace k26
