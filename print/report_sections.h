#pragma once
// The sections of the report, one procedure each. Each is called with the
// document open and the position at the top of a fresh page, and returns
// after its footer with a new page begun.
namespace k26 {

class ReportFrame;

void Prt_UHFChannel(ReportFrame& report);
void Prt_Option(ReportFrame& report);
void Prt_DTMF(ReportFrame& report);
void Prt_2Tone(ReportFrame& report);
void Prt_5Tone(ReportFrame& report);
void Prt_CommBook(ReportFrame& report);
void Prt_EMG(ReportFrame& report);
void Prt_Alert(ReportFrame& report);

}  // namespace k26
