/*
 * Finds a dialog table's row by control name and index. When no row matches, it fails the test but
 * still returns a reference.
 */
#include "support/qt/control_table_rows.h"

#include <gtest/gtest.h>

namespace k26::test {

const ControlRow& TableRow(const ControlTable& table, const char* array, int index) {
    for (const ControlRow& row : table.Rows)
        if (row.Name.Is(array) && row.Name.Index == index) return row;
    ADD_FAILURE() << "no row for " << array << "(" << index << ")";
    return table.Rows.front();
}

}  // namespace k26::test
