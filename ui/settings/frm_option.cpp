#include "ui/settings/frm_option.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "core/settings/key_functions.h"
#include "core/state/data_state.h"
#include "core/state/ui_services.h"
#include "platform/check_box.h"
#include "platform/list_box.h"
#include "platform/services.h"
#include "platform/text_box.h"
#include "ui/common/dialog_kit.h"
#include "ui/common/form_language.h"

namespace k26 {

FrmOption::FrmOption(QWidget* parent) : Dialog(parent) {
    BuildControls();
    Form_Load();
}

void FrmOption::BuildControls() {
    rows_.Build(this);
    rows_.Bind("Label1", Label1);
    rows_.Bind("Combo1", Combo1);
    rows_.Bind("Check1", Check1);
    rows_.Bind("Text1", Text1);
    Label2 = rows_.Get<QLabel>("Label2");
    Check2 = rows_.Get<CheckBox>("Check2");
    Label3 = rows_.Get<QLabel>("Label3");
    Text2 = rows_.Get<TextBox>("Text2");
    Frame1 = rows_.Get<QFrame>("Frame1");
    rows_.OnClick("Combo1", [this](int i) { Combo1_Click(i); });
    rows_.OnClick("Check1", [this](int i) { Check1_Click(i); });
    rows_.OnClick("Check2", [this](int) { Check2_Click(); });
    SetUpTextBoxes();
    const OkCancelButtons buttons = AddOkCancel(this, {5800, 5100, 1200, 400}, {7200, 5100, 1200, 400},
                                                [this] { CommandOK_Click(); }, [this] { CommandCancel_Click(); });
    CommandOK = buttons.OK;
    CommandCancel = buttons.Cancel;
    rows_.ChainTabs({CommandOK, CommandCancel});
}

void FrmOption::SetUpTextBoxes() {
    // "\" and "~" are refused; a character above code 126 (a double-byte
    // one in Chinese) is taken in the interface's code page, and the focus
    // stays in its box.
    for (TextBox* box : Text1) {
        box->setAlignment(Qt::AlignCenter);
        box->SetFilter(CharFilter::PrintableAscii().Except("\\~") | CharFilter::AboveAscii());
    }
    message_.Attach({Text1.begin(), Text1.end()});
    Text2->setEchoMode(QLineEdit::Password);
    Text2->SetFilter(CharFilter::Digits());
    Text2->SetMaxLength(6);
    Text2->SetSelectAllOnFocus(true);
    HookTextBox(Text2);
    password_.Attach(Text2);
}

void FrmOption::Form_Load() {
    loadDone_ = false;
    rows_.Caption();
    rows_.Fill();
    ShowOptionData();
    loadDone_ = true;
}

void FrmOption::ShowOptionData() {
    copy_ = Data().Radio.Settings.Options;
    // Every list and tick; while loading, no selection stores anything.
    rows_.Load(copy_);
    const bool sub = SubListShown(Combo1[kDisplayMode]->ListIndex());
    Combo1[kWorkMode]->setEnabled(!sub);
    Combo1[kDisplaySub]->setHidden(!sub);
    // A blank of the message leaves its box empty.
    message_.Show(copy_.PowerOnMessage, true);
    password_.Show(PowerOnPasswordText(copy_.PowerOnPassword), copy_.PowerOnPassword.size());
    EnablePassWord(Check2->Value());
}

void FrmOption::EnablePassWord(int rValue) {
    Label3->setHidden(rValue != 1);
    Text2->setHidden(rValue != 1);
}

void FrmOption::Combo1_Click(int index) {
    if (!loadDone_ || index < 0 || index >= kListCount) return;
    ListBox* list = Combo1[index];
    if (list->ListIndex() < 0) return;
    if (index == kDisplayMode) {
        const DisplayModeCascade c = CascadeOfDisplayMode(list->ListIndex());
        Combo1[kWorkMode]->SetListIndex(c.WorkModeIndex);
        Combo1[kWorkMode]->setEnabled(c.WorkModeEnabled);
        if (c.SubIndex >= 0) Combo1[kDisplaySub]->SetListIndex(c.SubIndex);
        Combo1[kDisplaySub]->setHidden(!c.SubVisible);
    }
    // Lists 19 to 23 edit no field.
    rows_.Store(copy_, list);
}

void FrmOption::Check1_Click(int index) {
    // The load's ticks store nothing: a stored value other than 0 or 1 stays
    // until the user clicks the box.
    if (loadDone_) rows_.Store(copy_, Check1[index]);
}

void FrmOption::Check2_Click() {
    // Likewise: a stored value other than 0 or 1 stays unless the user
    // clicks the box.
    if (loadDone_) rows_.Store(copy_, Check2);
    EnablePassWord(Check2->Value());
}

void FrmOption::CommandOK_Click() {
    copy_.PowerOnPassword = PowerOnPasswordField(password_.Bytes());
    copy_.PowerOnMessage = message_.Field<7>();
    SettingsRecord& settings = Data().Radio.Settings;
    settings.Options = copy_;
    ClearShortPressEmergency(settings.KeyFunctions, settings.Options.Opt1716);
    Unload(QDialog::Accepted);
}

void FrmOption::CommandCancel_Click() { Unload(QDialog::Rejected); }

void OpenFrmOption() {
    // The tree is rebuilt once the dialog has gone, never from inside it.
    if (OpenModal<FrmOption>(ModalParent()) == QDialog::Accepted) Ui().LoadShowTree();
}

}  // namespace k26
