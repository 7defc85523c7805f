#pragma once
// Every dialog of the program, built as its opener builds it, in each state
// that brings up controls of its own (a list that appears with a choice, a
// caption that depends on where a builder writes): every state of every row
// of the editor registry, and a few states only a test brings up.
#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "ui/common/editor_registry.h"

namespace k26::test {

struct DialogCase {
    std::string name;  // the registry's screenshot name, or the row's name and what the test does
    // Builds it over the current data, then brings it into the case's state.
    std::function<EditorWindow()> build;
    // What the case does once the dialog is on screen (may be empty).
    std::function<void(QDialog&)> shown = {};
};

// The cases, row by row of the registry; each row has at least one.
std::vector<DialogCase> EveryDialogCase();

}  // namespace k26::test
