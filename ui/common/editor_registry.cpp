/*
 * Keeps the installed editor table in a function-local static and answers lookups on it: by name,
 * by start, by feature switch, and by state name. Every lookup scans in table order, so the first
 * matching row wins. InstallEditors replaces the whole table, so spans and row pointers handed out
 * before it no longer hold.
 */
#include "ui/common/editor_registry.h"

#include <algorithm>

namespace k26 {
namespace {

std::vector<EditorRow>& Installed() {
    static std::vector<EditorRow> rows;
    return rows;
}

void RunOpener(const EditorRow& row, QWidget* parent) {
    // An empty opener throws instead of doing nothing.
    if (!row.Open) throw UnknownEditor("the editor " + row.Name + " has no opener");
    // A copy: the opener runs on even if the table is installed anew meanwhile.
    const auto open = row.Open;
    open(parent);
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
    // Switch points to a member of FeatureSwitches; a null pointer always offers the row, and a
    // member holding 0 hides it.
    return row.Switch == nullptr || switches.*row.Switch != 0;
}

const EditorRow& EditorNamed(std::string_view name) {
    const EditorRow* row = FindEditor(name);
    if (!row) throw UnknownEditor("no editor named " + std::string(name));
    return *row;
}

void OpenEditor(std::string_view name, QWidget* parent) { RunOpener(EditorNamed(name), parent); }

void OpenEditorStartedBy(EditorStart start, QWidget* parent) {
    const auto rows = Editors();
    const auto it = std::find_if(rows.begin(), rows.end(), [start](const EditorRow& r) { return r.Start == start; });
    // Open is rejected even when a row matches, because it is the default start of many rows.
    if (start == EditorStart::Open || it == rows.end()) throw UnknownEditor("no editor is started so");
    RunOpener(*it, parent);
}

std::vector<EditorState> EditorStates(const EditorRow& row) {
    // A state with the empty key stands for the plain dialog; without one, the plain dialog is
    // added first, built by row.Build. For States {"dtmf"} this gives "" then "dtmf", named
    // FrmCHEdit and FrmCHEdit.dtmf.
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
    // Returns the first match in row order, then state order.
    for (const EditorRow& row : Editors())
        for (const EditorState& state : EditorStates(row))
            if (EditorStateName(row, state) == name) return state.Build;
    return std::nullopt;
}

}  // namespace k26
