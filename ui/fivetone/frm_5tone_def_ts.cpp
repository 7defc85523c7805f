/*
 * Edits the 16-entry user tone table in the 5-tone edit copy. The table holds tenths of a hertz.
 * The constructor lays the digits out in two columns of eight and fills each box from its entry.
 * Each box is rewritten through UserToneRangeText when it loses focus. OK first applies that
 * rewrite to the box that still has the focus, then parses every box back into tenths. Cancel
 * stores nothing.
 */
#include "ui/fivetone/frm_5tone_def_ts.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include "core/fivetone/five_tone_standards.h"
#include "core/fivetone/five_tone_user_tones.h"
#include "core/state/data_state.h"
#include "platform/char_filter.h"
#include "platform/placement.h"
#include "platform/qt_text.h"
#include "platform/text_box.h"
#include "ui/common/dialog_kit.h"
#include "ui/common/form_language.h"

namespace k26 {
namespace {

constexpr int kRowHeight = 420;
// Row 0 starts at 180 twips and each row is 420 lower, so row 8, the button row, starts at 3540.
constexpr int RowTop(int row) { return 180 + kRowHeight * row; }
// Column 0 holds digits 0 to 7, column 1 digits 8 to F.
constexpr int kLabelLeft[2] = {240, 2520};
constexpr int kBoxLeft[2] = {600, 2880};
constexpr int kBoxWidth = 1320;

UserToneTable& Table() { return Data().SettingsEditCopy.FiveTone.UserToneTable; }

}  // namespace

Frm5ToneDefTS::Frm5ToneDefTS(QWidget* parent) : Dialog(parent) {
    BuildControls();
    InitDefTSForm();
    ShowDefTSTable();
}

void Frm5ToneDefTS::BuildControls() {
    setObjectName(QStringLiteral("Frm5ToneDefTS"));
    // Client height 3540 + 660 = 4200 twips, leaving room for the buttons below the eighth digit
    // row.
    SetClientSizeTwips(4560, RowTop(8) + 660);
    static constexpr char kNames[] = "0123456789ABCDEF";
    for (int d = 0; d < kDigits; ++d) {
        // For example, d = 11 (digit B) goes to column 1, row 3: box top 180 + 1260 = 1440, label
        // top 1470.
        const int column = d / 8;
        Label1[d] = NewControl<QLabel>(this, QStringLiteral("Label1_%1").arg(d),
                                       {kLabelLeft[column], RowTop(d % 8) + 30, 300, 270});
        Label1[d]->setText(QString(QLatin1Char(kNames[d])));
        Text1[d] = NewControl<TextBox>(this, QStringLiteral("Text1_%1").arg(d),
                                       {kBoxLeft[column], RowTop(d % 8), kBoxWidth, 330});
        // Digits and a point, six characters at most, enough for "3106.0".
        Text1[d]->SetFilter(CharFilter::Digits() | CharFilter::Chars("."));
        Text1[d]->SetMaxLength(6);
        Text1[d]->SetSelectAllOnFocus(true);
        Text1[d]->SetOnLostFocus([this, d] { Text1_LostFocus(d); });
    }
    const OkCancelButtons buttons =
        AddOkCancel(this, {600, RowTop(8) + 120, 1320, 420}, {2880, RowTop(8) + 120, 1320, 420},
                    [this] { CommandOK_Click(); }, [this] { CommandCancel_Click(); });
    CommandOK = buttons.OK;
    CommandCancel = buttons.Cancel;
    // OK and Cancel first, then the digits in order: the dialog opens on OK.
    setTabOrder(CommandOK, CommandCancel);
    setTabOrder(CommandCancel, Text1[0]);
    for (int d = 1; d < kDigits; ++d) setTabOrder(Text1[d - 1], Text1[d]);
    // Focus starts on OK, matching the tab order set above.
    CommandOK->setFocus();
    DisableAutoDefault(this);
}

void Frm5ToneDefTS::InitDefTSForm() {
    setWindowTitle(LangText(3103));
    SetOkCancelCaptions(this);
}

void Frm5ToneDefTS::ShowDefTSTable() {
    // Each tenths entry is shown through UserToneText.
    for (int d = 0; d < kDigits; ++d) Text1[d]->SetText(Qs(UserToneText(Table()[static_cast<std::size_t>(d)])));
}

void Frm5ToneDefTS::Text1_LostFocus(int index) {
    Text1[index]->SetText(Qs(UserToneRangeText(Text1[index]->Text().toStdString())));
}

void Frm5ToneDefTS::CommandOK_Click() {
    // When OK is triggered without taking the focus, the focused box's lost-focus rewrite has not
    // run yet, so it runs here before the boxes are read.
    for (int d = 0; d < kDigits; ++d)
        if (QApplication::focusWidget() == Text1[d]) Text1_LostFocus(d);
    for (int d = 0; d < kDigits; ++d) {
        // A text that is not numeric leaves its entry as it was.
        if (const auto tenths = UserToneTenths(Text1[d]->Text().toStdString()))
            Table()[static_cast<std::size_t>(d)] = static_cast<std::int16_t>(*tenths);
    }
    // Only the edit copy changes here; the 5-tone dialog's OK decides whether it is kept.
    Unload(QDialog::Accepted);
}

void Frm5ToneDefTS::CommandCancel_Click() { Unload(QDialog::Rejected); }

}  // namespace k26
