#pragma once
// The rows of a dialog's row table that the report prints, read from the
// controls of the dialog loaded hidden.
namespace k26 {

class ControlRows;
class ReportFrame;

// Prints the table's lines first..last in their order: each line a row of
// its items (a caption alone, a frame's say, is a row of one).
void PrintControlRows(ReportFrame& report, const ControlRows& rows, int first = 1, int last = 1 << 30);

}  // namespace k26
