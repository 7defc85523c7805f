#pragma once
// Every dialog of the program, built as its opener builds it, in each state
// that brings up controls of its own (a list that appears with a choice, a
// caption that depends on where a builder writes).
#include <QDialog>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace k26::test {

// A dialog and the dialog it works for (the builders of the signalling
// dialogs need theirs); the dialog goes first.
struct BuiltDialog {
    std::unique_ptr<QDialog> owner;
    std::unique_ptr<QDialog> dialog;
    BuiltDialog() = default;
    BuiltDialog(BuiltDialog&&) = default;
    BuiltDialog& operator=(BuiltDialog&&) = default;
    ~BuiltDialog() { dialog.reset(); }
};

struct DialogCase {
    std::string name;
    // Builds it over the current data, then brings it into the case's state.
    std::function<BuiltDialog()> build;
    // What the case does once the dialog is on screen (may be empty).
    std::function<void(QDialog&)> shown = {};
};

// The cases, in no particular order; each dialog class has at least one.
const std::vector<DialogCase>& EveryDialogCase();

}  // namespace k26::test
