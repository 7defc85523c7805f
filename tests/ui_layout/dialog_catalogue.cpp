#include "dialog_catalogue.h"

#include <gtest/gtest.h>

#include <map>

#include "core/state/data_state.h"
#include "core/texts/fixed_text_fill.h"
#include "platform/flex_grid.h"
#include "ui/fivetone/frm_5tone.h"
#include "ui/main/frm_com_set.h"

namespace k26::test {
namespace {

// Entry 1 of the code list with a code of the standard with the longest
// name, so that every cell of its row can be edited.
EditorWindow FiveToneWithEntry() {
    FiveToneEntry& e = Data().Radio.Settings.FiveTone.Entries[1];
    e.EmptyFlag = 0;
    e.Standard = 10;  // EURO SIGNAL
    e.Length = 5;
    e.ToneLength = 70;
    SetFixedText(e.Code, "12345");
    EditorWindow w;
    w.Dialog = std::make_unique<Frm5Tone>();
    return w;
}

// The in-grid editor of column `col` opened on entry 1, as a click opens it.
std::function<void(QDialog&)> EditFiveToneCell(int col) {
    return [col](QDialog& d) {
        auto& f = static_cast<Frm5Tone&>(d);
        f.MSHFlexGrid1->SetRow(1);
        f.MSHFlexGrid1->SetCol(col);
        if (!f.OpenCellEditor()) ADD_FAILURE() << "no in-grid editor opened on column " << col;
    };
}

// States the test builds in place of the registry's: the port dialog lists
// a fixed port, not the machine's.
const std::map<std::string, std::function<EditorWindow()>>& ReplacedStates() {
    static const std::map<std::string, std::function<EditorWindow()>> states = {
        {"FrmComSet",
         [] {
             EditorWindow w;
             w.Dialog = std::make_unique<FrmComSet>([](const std::string&) { return std::vector<std::string>{"/dev/ttyS0"}; });
             return w;
         }},
    };
    return states;
}

// States only a user brings up once the dialog is on screen, by the row
// they belong to.
struct ExtraCase {
    std::string editor;
    std::string what;
    std::function<EditorWindow()> build;
    std::function<void(QDialog&)> shown;
};

const std::vector<ExtraCase>& ExtraCases() {
    static const std::vector<ExtraCase> cases = {
        {"Frm5Tone", "editing a code's standard", FiveToneWithEntry, EditFiveToneCell(Frm5Tone::kColStandard)},
        {"Frm5Tone", "editing a code's tone length", FiveToneWithEntry, EditFiveToneCell(Frm5Tone::kColToneLength)},
    };
    return cases;
}

}  // namespace

std::vector<DialogCase> EveryDialogCase() {
    std::vector<DialogCase> cases;
    for (const auto& [name, build] : ReplacedStates())
        if (!FindEditor(name)) ADD_FAILURE() << "no registry row " << name;
    for (const ExtraCase& extra : ExtraCases())
        if (!FindEditor(extra.editor)) ADD_FAILURE() << "no registry row " << extra.editor;
    for (const EditorRow& row : Editors()) {
        for (const EditorState& state : EditorStates(row)) {
            const std::string name = EditorStateName(row, state);
            const auto replaced = ReplacedStates().find(name);
            if (replaced != ReplacedStates().end()) {
                cases.push_back({name, replaced->second});
            } else {
                cases.push_back({name, [build = state.Build] { return build(nullptr); }});
            }
        }
        for (const ExtraCase& extra : ExtraCases())
            if (extra.editor == row.Name) cases.push_back({row.Name + ", " + extra.what, extra.build, extra.shown});
    }
    return cases;
}

}  // namespace k26::test
