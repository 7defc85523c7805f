#pragma once
// The report driver and the state a print job leaves behind.
#include <array>
#include <cstdint>
#include <string>

#include "print/print_items.h"

namespace k26 {

struct PrintJobState {
    // -1 after a completed job, 0 after a cancelled print dialog or a
    // failed job.
    std::int16_t PrintOk = 0;
    // The item check boxes at the last OK that started a job.
    std::array<std::int16_t, kPrintItemCount> PrintItemFlags{};
};

PrintJobState& PrintState();
// A fresh state, the real printer dialogs and a fresh program printer
// (tests).
void ResetPrintState();

// True when the program prints a section for report item `item`.
bool SectionBuilt(int item);

class ReportFrame;
// Prints every ticked section, in the order of their items, onto the open
// document of `report`; a failure of a section or of the printer passes out
// as an exception.
void PrintSections(ReportFrame& report);

// Shows the print dialog and prints every ticked section in order on the
// printer chosen there, the pages of its page range only. A cancelled
// dialog prints nothing and says nothing; a job that fails after it is
// aborted (a partly written file is removed) and reported, and the program's
// printer is made anew with the same set-up. PrintOk tells the caller which
// it was.
void PrintReport();

// The header's date line: the short date, four blanks, the time.
std::string ReportDateTimeText();

}  // namespace k26
