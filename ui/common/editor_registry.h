#pragma once
// The editor registry: one row per dialog of the program. The main window
// builds its editor menu items, tree nodes and toolbar buttons from it and
// asks it what the feature switches offer, the openers read it, the screenshot tool shows its
// dialogs by their names, and every test that covers all dialogs walks it.
// A new editor is a new row.
//
// The table is defined once, above every dialog library and the report
// (ui/editors), and installed at start-up; this library only keeps it, so
// that the main window and the report read rows without linking the dialogs.
#include <QDialog>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/state/feature_switches.h"

class QWidget;

namespace k26 {

// A dialog built and not shown, and for a builder the dialog it works for:
// the owner is built first and goes last (the dialog may be its child).
struct EditorWindow {
    std::unique_ptr<QDialog> Owner;
    std::unique_ptr<QDialog> Dialog;

    EditorWindow() = default;
    EditorWindow(EditorWindow&&) = default;
    EditorWindow& operator=(EditorWindow&&) = delete;
    ~EditorWindow() { Dialog.reset(); }
};

// Builds the dialog over the working data and program state, as its opener
// builds it; `parent` is the window it opens over (nullptr: none).
using EditorFactory = std::function<EditorWindow(QWidget* parent)>;

// A state of a dialog that brings up controls of its own (a list that comes
// up with a choice, a builder's other target, codes longer than their
// column). The screenshot tool shows it as "<name>.<key>", the layout test
// measures it; a state with the empty key stands for the plain dialog there.
struct EditorState {
    std::string Key;
    EditorFactory Build{};  // may set the working data up first
};

// Whether OK stores into the radio's data (the editors, and the builders,
// which write into their editor's copy) or the dialog serves the program
// itself (print selection, port, password, language, About, progress).
enum class EditorKind { RadioData, Program };

// The menu that holds the editor's item.
enum class EditorMenu { None, File, Model, Edit, Set, Program, Help };

// What the editor's menu item and tree node do.
enum class EditorStart {
    Open,             // run the opener
    CurrentChannel,   // the channel grid's current cell names the channel, then the opener
    InformationRead,  // read the radio's information; the read's end runs the opener
};

// The editor's button on the main window's toolbar: its key, its tool
// tip's text id (0: none) and its place, counted from 1 at the toolbar's
// left among the main window's own buttons and separators; place 0: none.
struct ToolbarButton {
    std::string Key{};  // "TCommPort"
    int ToolTipId = 0;
    int Place = 0;
};

struct EditorRow {
    std::string Name{};  // the dialog's designer name, also its screenshot name
    EditorKind Kind = EditorKind::RadioData;
    EditorFactory Build{};
    // Shows the dialog modally and returns when it has closed; empty for a
    // dialog that its own editor or the transfer opens.
    std::function<void(QWidget* parent)> Open{};

    EditorMenu Menu = EditorMenu::None;
    std::string MenuAction{};  // the item's designer name, "MnuViewSetMode"
    int MenuTextId = 0;      // its caption
    EditorStart Start = EditorStart::Open;

    std::string TreeKey{};  // "N4"; empty: no node
    int TreeTextId = 0;
    // The switch that offers menu item and node; nullptr: always offered.
    std::int16_t FeatureSwitches::*Switch = nullptr;

    ToolbarButton Toolbar{};

    std::vector<EditorState> States{};
};

// The installed rows, in their order: the order of the menu items within a
// menu and of the tree nodes. Empty until a table is installed.
std::span<const EditorRow> Editors();
void InstallEditors(std::vector<EditorRow> rows);

// The row named `name`; nullptr when there is none.
const EditorRow* FindEditor(std::string_view name);

// True when `switches` offer the row's menu item and tree node.
bool EditorOffered(const EditorRow& row, const FeatureSwitches& switches);

// An editor asked for by a name or a start that no row with an opener has:
// a fault of the program, never of its data.
class UnknownEditor : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// The row named `name`; throws UnknownEditor when there is none.
const EditorRow& EditorNamed(std::string_view name);

// Runs the opener of the row named `name`. Throws UnknownEditor when no
// row of that name has one.
void OpenEditor(std::string_view name, QWidget* parent = nullptr);
// Runs the opener of the one row whose item starts it so (the channel
// editor for the grid's current channel, the display at the end of an
// information read). Throws UnknownEditor when no row with an opener
// starts so, or when `start` is Open, which names no one row.
void OpenEditorStartedBy(EditorStart start, QWidget* parent = nullptr);

// Every state the screenshot tool and the layout test show of the row: its
// own states, and the plain dialog first unless a state stands for it.
std::vector<EditorState> EditorStates(const EditorRow& row);
// The name they give a state: the row's name, and for a state other than
// the plain dialog "." and its key ("FrmCHEdit.dtmf").
std::string EditorStateName(const EditorRow& row, const EditorState& state);
// The builder of the state of that name among the installed rows; nothing
// when no row has it.
std::optional<EditorFactory> FindEditorState(std::string_view name);

}  // namespace k26
