// The channel editor's controls: built from its table, with the input
// rules of its text boxes.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "platform/char_filter.h"
#include "platform/check_box.h"
#include "platform/list_box.h"
#include "platform/text_box.h"
#include "ui/channels/frm_ch_edit.h"

namespace k26 {
namespace {

// Frequency and offset boxes hold at most 9 characters.
constexpr int kFrequencyLength = 9;
constexpr int kPttIdCodeLength = 5;

}  // namespace

void FrmCHEdit::BuildControls() {
    // Every control at its place, those never shown hidden, the tab order
    // the table's.
    rows_.Build(this);
    rows_.Bind("Label1", Label1);
    rows_.Bind("Label2", Label2);
    Label3 = rows_.Get<QLabel>("Label3");
    rows_.Bind("Text1", Text1);
    Text2 = rows_.Get<TextBox>("Text2");
    rows_.Bind("Combo1", Combo1);
    Combo2 = rows_.Get<ListBox>("Combo2");
    rows_.Bind("Combo3", Combo3);
    rows_.Bind("Combo4", Combo4);
    Check1 = rows_.Get<CheckBox>("Check1");
    rows_.Bind("Check2", Check2);
    Check3 = rows_.Get<CheckBox>("Check3");
    Frame1 = rows_.Get<QGroupBox>("Frame1");
    rows_.Bind("Check4", Check4);
    Check5 = rows_.Get<CheckBox>("Check5");
    Check6 = rows_.Get<CheckBox>("Check6");
    Check7 = rows_.Get<CheckBox>("Check7");
    CommandOK = rows_.Get<QPushButton>("CommandOK");
    CommandCancel = rows_.Get<QPushButton>("CommandCancel");
    SetInputRules();
    rows_.ChainTabs();
}

void FrmCHEdit::SetInputRules() {
    // Every box refuses the clipboard keys and every character outside
    // ASCII, sends Enter on as Tab and selects its whole text when it gets
    // the focus.
    const CharFilter frequency = CharFilter::Digits() | CharFilter::Chars(".");
    for (int i : {kRxBox, kOffsetBox}) {
        Text1[i]->SetFilter(frequency);
        Text1[i]->SetMaxLength(kFrequencyLength);
    }
    // A name takes printable ASCII except "\" and "~" (the name row's kit
    // gives each box one character and walks the focus along the row). The
    // hidden box after the row has a name box's rules.
    for (int i = kNameBox; i <= kUnusedBox; ++i) Text1[i]->SetFilter(CharFilter::PrintableAscii().Except("\\~"));
    Text1[kUnusedBox]->SetMaxLength(1);
    Text1[kUnusedBox]->SetTabAfterChar(true);
    // The Tx box takes any printable character; what is not a number is
    // caught when the channel is stored.
    Text1[kTxBox]->SetFilter(CharFilter::PrintableAscii());
    Text1[kTxBox]->SetMaxLength(kFrequencyLength);
    Text2->SetFilter(CharFilter::Digits());
    Text2->SetMaxLength(kPttIdCodeLength);
    for (TextBox* box : Text1) box->SetSelectAllOnFocus(true);
    Text2->SetSelectAllOnFocus(true);
}

}  // namespace k26
