#pragma once
// The program's editor registry: every dialog, one row each (what a row
// holds: ui/common/editor_registry.h).
#include <vector>

#include "ui/common/editor_registry.h"

namespace k26 {

// The rows, in their order.
const std::vector<EditorRow>& EditorTable();

// Makes EditorTable() the registry: at start-up, and in the tests' reset.
void InstallEditorTable();

}  // namespace k26
