// The controls of the 5-tone settings dialog: the row table's, then OK,
// Cancel and the code list's in-grid editors.
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/char_filter.h"
#include "platform/check_box.h"
#include "platform/flex_grid.h"
#include "platform/grid_cell_editor.h"
#include "platform/list_box.h"
#include "platform/placement.h"
#include "platform/text_box.h"
#include "ui/common/dialog_kit.h"
#include "ui/fivetone/frm_5tone.h"

namespace k26 {
namespace {

constexpr TwipsPlace kOkPlace = {11880, 9360, 1320, 420};
constexpr TwipsPlace kCancelPlace = {13440, 9360, 1320, 420};

// A box of hex digits, typed letters in upper case.
void TakeHexDigits(TextBox* t, int maxLength) {
    t->SetFilter(CharFilter::HexDigits().UpperCase());
    t->SetMaxLength(maxLength);
    t->SetSelectAllOnFocus(true);
}

}  // namespace

void Frm5Tone::BuildControls() {
    rows_.Build(this);
    rows_.Bind("Label1", Label1);
    rows_.Bind("Combo1", Combo1, {0});  // Label1(0) is the Self ID's
    Text2 = rows_.Get<TextBox>("Text2");
    Check1 = rows_.Get<CheckBox>("Check1");
    Frame2 = rows_.Get<QGroupBox>("Frame2");
    rows_.Bind("Frame1", Frame1);
    rows_.Bind("Label2", Label2);
    rows_.Bind("Text4", Text4);
    rows_.Bind("Combo4", Combo4);
    rows_.Bind("Combo5", Combo5);
    Command1 = rows_.Get<QPushButton>("Command1");
    Command2 = rows_.Get<QPushButton>("Command2");
    Command3 = rows_.Get<QPushButton>("Command3");
    Command4 = rows_.Get<QPushButton>("Command4");
    MSHFlexGrid1 = rows_.Get<FlexGrid>("MSHFlexGrid1");
    Text1 = rows_.Get<QPlainTextEdit>("Text1");
    Label3 = rows_.Get<QLabel>("Label3");
    Combo6 = rows_.Get<ListBox>("Combo6");
    Frame3 = rows_.Get<QGroupBox>("Frame3");
    rows_.Bind("Label4", Label4);
    rows_.Bind("Combo7", Combo7);
    Text5 = rows_.Get<TextBox>("Text5");
    Text7 = rows_.Get<TextBox>("Text7");
    SetUpTextBoxes();

    const OkCancelButtons buttons = AddOkCancel(this, kOkPlace, kCancelPlace, [this] { CommandOK_Click(); },
                                                [this] { CommandCancel_Click(); });
    CommandOK = buttons.OK;
    CommandCancel = buttons.Cancel;

    BuildGridEditors();
    DisableAutoDefault(this);
}

void Frm5Tone::SetUpTextBoxes() {
    Text2->SetFilter(CharFilter::Digits());
    Text2->SetMaxLength(5);
    Text2->SetSelectAllOnFocus(true);
    for (TextBox* box : Text4) TakeHexDigits(box, 24);
    TakeHexDigits(Text5, 12);
    // Codes 0 to 127 only, and the clipboard keys work here.
    Text7->SetFilter(CharFilter::PrintableAscii());
    Text7->SetMaxLength(7);
    Text7->SetRefuseClipboardKeys(false);
    Text7->SetSelectAllOnFocus(true);
}

void Frm5Tone::BuildGridEditors() {
    Text3 = NewControl<TextBox>(this, QStringLiteral("Text3"));
    TakeHexDigits(Text3, 40);
    Combo2 = NewControl<ListBox>(this, QStringLiteral("Combo2"));
    Combo3 = NewControl<ListBox>(this, QStringLiteral("Combo3"));
    Text6 = NewControl<TextBox>(this, QStringLiteral("Text6"));
    Text6->SetFilter(CharFilter::PrintableAscii().Except("\\~"));
    Text6->SetMaxLength(7);
    Text6->SetSelectAllOnFocus(true);
    const std::array<QWidget*, 4> widgets = {Text3, Combo2, Combo3, Text6};
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        widgets[i]->hide();
        const bool list = i == 1 || i == 2;
        editors_[i] = std::make_unique<GridCellEditor>(MSHFlexGrid1, widgets[i], list);
        editors_[i]->SetOnCommit([this](int row, int col) {
            Save5ToneCell(row, col);
            CurTone5Row = 0;
            CurTone5Col = 0;
        });
        // Esc in the editor: no open cell, nothing stored.
        editors_[i]->SetOnCancel([this] {
            CurTone5Row = 0;
            CurTone5Col = 0;
        });
    }
}

}  // namespace k26
