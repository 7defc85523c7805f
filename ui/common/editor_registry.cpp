#include "ui/common/editor_registry.h"

#include <algorithm>

namespace k26 {
namespace {

std::vector<EditorRow>& Installed() {
    static std::vector<EditorRow> rows;
    return rows;
}

}  // namespace

std::span<const EditorRow> Editors() { return Installed(); }

void InstallEditors(std::vector<EditorRow> rows) { Installed() = std::move(rows); }

const EditorRow* FindEditor(std::string_view name) {
    const auto rows = Editors();
    const auto it = std::find_if(rows.begin(), rows.end(), [name](const EditorRow& r) { return r.Name == name; });
    return it == rows.end() ? nullptr : &*it;
}

bool EditorOffered(const EditorRow& row, const FeatureSwitches& switches) {
    return row.Switch == nullptr || switches.*row.Switch != 0;
}

void OpenEditor(std::string_view name, QWidget* parent) {
    const EditorRow* row = FindEditor(name);
    if (!row || !row->Open) return;
    // A copy: the opener runs on even if the table is installed anew meanwhile.
    const auto open = row->Open;
    open(parent);
}

std::vector<EditorState> EditorStates(const EditorRow& row) {
    const bool plainListed =
        std::any_of(row.States.begin(), row.States.end(), [](const EditorState& s) { return s.Key.empty(); });
    std::vector<EditorState> states;
    if (!plainListed) states.push_back({"", row.Build});
    states.insert(states.end(), row.States.begin(), row.States.end());
    return states;
}

std::string EditorStateName(const EditorRow& row, const EditorState& state) {
    return state.Key.empty() ? row.Name : row.Name + "." + state.Key;
}

std::optional<EditorFactory> FindEditorState(std::string_view name) {
    for (const EditorRow& row : Editors())
        for (const EditorState& state : EditorStates(row))
            if (EditorStateName(row, state) == name) return state.Build;
    return std::nullopt;
}

}  // namespace k26
