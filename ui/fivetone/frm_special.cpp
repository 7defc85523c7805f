/*
 * Builds one 5-tone special call for the target it was opened with. The constructor lays out the
 * controls from the row table, then Form_Load fills captions and list positions. Picking a type in
 * Combo1[1] shows at most one frame. OK collects the chosen ID box, separator, message and the
 * owner's own ID into a request for BuildSpecialCall. A refused build shows a message and keeps
 * the dialog open; a built one goes into Data().SettingsEditCopy.FiveTone and then into the
 * owner's grid row or PTT-ID box.
 */
#include "ui/fivetone/frm_special.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "core/fivetone/five_tone_special.h"
#include "core/state/data_state.h"
#include "core/texts/lang_text.h"
#include "platform/char_filter.h"
#include "platform/list_box.h"
#include "platform/qt_text.h"
#include "platform/services.h"
#include "platform/text_box.h"
#include "platform/twips.h"
#include "ui/common/dialog_kit.h"
#include "ui/common/form_language.h"

namespace k26 {

// Only a reference to the owner is kept, so the owner must outlive the dialog; the controls must
// exist before Form_Load writes into them.
FrmSpecial::FrmSpecial(FiveToneSpecialCallOwner& owner, int target, QWidget* parent)
    : Dialog(parent), owner_(owner), target_(target) {
    BuildControls();
    Form_Load();
}

void FrmSpecial::BuildControls() {
    rows_.Build(this);
    rows_.Bind("Combo1", Combo1);
    rows_.Bind("Label1", Label1);
    Frame1 = rows_.Get<QGroupBox>("Frame1");
    Frame2 = rows_.Get<QGroupBox>("Frame2");
    Frame3 = rows_.Get<QGroupBox>("Frame3");
    Frame4 = rows_.Get<QGroupBox>("Frame4");
    rows_.Bind("Text1", Text1);
    rows_.Bind("Label2", Label2);
    Text2 = rows_.Get<TextBox>("Text2");
    Label3 = rows_.Get<QLabel>("Label3");
    Combo2 = rows_.Get<ListBox>("Combo2");
    Label4 = rows_.Get<QLabel>("Label4");
    Combo3 = rows_.Get<ListBox>("Combo3");
    Label5 = rows_.Get<QLabel>("Label5");
    rows_.OnClick("Combo1", [this](int i) { Combo1_Click(i); });
    SetUpTextBoxes();
    const OkCancelButtons buttons = AddOkCancel(this, {1200, 2760, 1320, 420}, {3120, 2760, 1320, 420},
                                                [this] { CommandOK_Click(); }, [this] { CommandCancel_Click(); });
    CommandOK = buttons.OK;
    CommandCancel = buttons.Cancel;
    DisableAutoDefault(this);
}

void FrmSpecial::SetUpTextBoxes() {
    // Called IDs take only digits and the letter A, in upper case, up to kSpecialIdLength
    // characters; each box starts out holding 12345.
    const CharFilter idChars = (CharFilter::Digits() | CharFilter::Chars("A")).UpperCase();
    for (int i = 0; i < 2; ++i) {
        Text1[i]->SetFilter(idChars);
        Text1[i]->SetMaxLength(static_cast<int>(kSpecialIdLength));
        Text1[i]->SetSelectAllOnFocus(true);
        Text1[i]->SetText(QStringLiteral("12345"));
        Text1[i]->SetOnLostFocus([this, i] {
            // Leaving for Cancel is no reason to complain about the ID.
            if (QApplication::focusWidget() != CommandCancel) Text1_LostFocus(i);
        });
    }
    Text2->SetFilter((CharFilter::Digits() | CharFilter::Letters()).UpperCase());
    Text2->SetMaxLength(static_cast<int>(kSpecialMessageMax));
    Text2->SetSelectAllOnFocus(true);
}

void FrmSpecial::Form_Load() {
    rows_.Caption();
    rows_.Fill();
    CommandOK->setText(OptionText(60024));
    CommandCancel->setText(OptionText(60025));
    // A PTT-ID target picks no entry, so the code-number list is hidden and its label takes the
    // begin (60302) or end (60303) caption.
    if (target_ == kSpecialTargetPttBegin || target_ == kSpecialTargetPttEnd) {
        Label1[0]->setText(OptionText(target_ == kSpecialTargetPttBegin ? 60302 : 60303));
        // Sized again to the longer caption, so that it is not cut.
        PlaceLabelLeftOf(Label1[0], Combo1[0], Table().Form.Labels.Gap);
        Combo1[0]->hide();
    }
    FillSpecialLists();
    HideSpecialFrames();
    Combo1[1]->SetListIndex(0);
}

// The code numbers select the grid's current row and the emergency call's
// list its first number.
void FrmSpecial::FillSpecialLists() {
    const int row = owner_.CurrentCodeRow();
    // Row k selects list index k-1, and OK adds 1 back, so row 5 comes back as entry 5; the head
    // row 0 or a negative row falls to index 0, which is entry 1.
    Combo1[0]->SetListIndex(row >= 1 ? row - 1 : 0);
    Combo2->SetListIndex(0);
}

void FrmSpecial::HideSpecialFrames() {
    Frame2->hide();
    Frame3->hide();
    Frame4->hide();
    const int separator = Data().SettingsEditCopy.FiveTone.FiveToneSeparator;
    // Separator settings 10 to 15 select items 1 to 6 (A to F); for example, 12 selects item 3, C.
    // Any other value selects item 0, which OK stores as 0.
    Combo3->SetListIndex(separator >= 10 && separator <= 15 ? separator - 9 : 0);
}

void FrmSpecial::Combo1_Click(int index) {
    // Only the type list (index 1) switches frames. After all of them are hidden, type 0 shows the
    // data-message frame, type 1 shows the ANI frame titled with the type's text, and type 2 shows
    // none.
    if (index != 1) return;
    HideSpecialFrames();
    switch (Combo1[1]->ListIndex()) {
        case 0: Frame2->show(); break;
        case 1:
            Frame4->setTitle(Combo1[1]->Text());
            Frame4->show();
            break;
        default: break;
    }
}

void FrmSpecial::Text1_LostFocus(int index) {
    // A short ID only warns; the text and focus stay as they are. OK calls this again when the
    // builder refuses the ID length, so both paths give the same message.
    if (Text1[index]->Text().size() < static_cast<int>(kSpecialIdLength)) MsgBoxUtf8(GetMsgText("900C"));
}

void FrmSpecial::CommandOK_Click() {
    const int type = Combo1[1]->ListIndex();
    if (type < 0) return;
    SpecialCallRequest request;
    request.Target = target_;
    request.Type = static_cast<SpecialCallType>(type);
    // Type 0 reads the data-message frame's ID box; types 1 and 2 read the ANI frame's box.
    const int idBox = type == 0 ? 0 : 1;
    request.Id = Text1[idBox]->Text().toStdString();
    const int separatorItem = Combo3->ListIndex();
    // Reverses HideSpecialFrames' mapping: items 1 to 6 become 10 to 15, and item 0 or no
    // selection becomes 0.
    request.Separator = separatorItem >= 1 && separatorItem <= 6 ? separatorItem + 9 : 0;
    request.Message = Text2->Text().toStdString();
    request.OwnId = owner_.SelfIdBytes();
    const SpecialCallResult built = BuildSpecialCall(request, {GetOptionText(60073), GetOptionText(60084)});
    // Either failure returns before anything is written into the edit copy or the owner's
    // controls, so the dialog stays open unchanged.
    if (built.Failure == SpecialCallFailure::IdLength) {
        Text1_LostFocus(idBox);
        return;
    }
    if (built.Failure == SpecialCallFailure::TooLong) {
        MsgBox(OptionText(60319));
        return;
    }
    // Only a code that is built takes the separator with it.
    FiveToneSettings& edit = Data().SettingsEditCopy.FiveTone;
    edit.FiveToneSeparator = static_cast<std::int16_t>(request.Separator);
    if (target_ == kSpecialTargetEntry) {
        // The same k indexes the entry in the edit copy and the grid row, because row k is entry
        // k.
        const int k = Combo1[0]->ListIndex() + 1;
        StoreSpecialCallEntry(edit.Entries[k], built);
        owner_.ShowBuiltEntry(k, Qs(built.Display), Qs(built.Kind));
    } else {
        // Targets 1 and 2 become code boxes 0 (begin) and 1 (end).
        owner_.PutBuiltPttIdCode(target_ - 1, Qs(built.Code));
    }
    Unload(QDialog::Accepted);
}

void FrmSpecial::CommandCancel_Click() { Unload(QDialog::Rejected); }

void OpenFrmSpecial(FiveToneSpecialCallOwner& owner, int target) {
    OpenModal<FrmSpecial>(owner, target, owner.BuilderParent());
}

}  // namespace k26
