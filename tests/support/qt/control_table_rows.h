#pragma once
// A dialog's row table looked up the way its tests name a control.
#include "ui/common/control_rows.h"

namespace k26::test {

// The row of `table` for the control `array` (`index`, -1 for a single
// control). A missing row fails the test and gives the table's first.
const ControlRow& TableRow(const ControlTable& table, const char* array, int index);

}  // namespace k26::test
