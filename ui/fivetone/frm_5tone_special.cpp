// The 5-tone dialog as the owner of its special-call builder: the builder
// starts on the code list's current row and puts what it built into a row
// of the code list or into a PTT-ID code box.
#include "platform/flex_grid.h"
#include "platform/text_box.h"
#include "ui/fivetone/frm_5tone.h"

namespace k26 {

int Frm5Tone::CurrentCodeRow() const { return MSHFlexGrid1->Row(); }

void Frm5Tone::ShowBuiltEntry(int row, const QString& display, const QString& kind) {
    MSHFlexGrid1->SetTextMatrix(row, kColCode, display);
    MSHFlexGrid1->SetTextMatrix(row, kColKind, kind);
}

void Frm5Tone::PutBuiltPttIdCode(int box, const QString& code) { Text4[static_cast<std::size_t>(box)]->SetText(code); }

}  // namespace k26
