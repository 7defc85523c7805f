#include "ui/dtmf_twotone/frm_dtmf.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "core/code_page.h"
#include "core/data_state.h"
#include "core/lang_text.h"
#include "platform/check_box.h"
#include "platform/list_box.h"
#include "platform/qt_text.h"
#include "platform/services.h"
#include "platform/text_box.h"
#include "platform/twips.h"
#include "ui/dtmf_twotone/frm_dtmf_special.h"
#include "ui/common/form_language.h"

namespace k26 {
namespace {

// A code text (ASCII) as a box shows it.
QString CodeText(const std::string& bytes) { return Qs(DecodeFieldText(bytes)); }
// A list's text (the separator items are ASCII) as code bytes.
std::string CodeBytes(const QString& text) { return text.toLatin1().toStdString(); }

// The list control of each option, in kDtmfOptions order.
constexpr int kOptionList[kDtmfOptionCount] = {
    FrmDTMF::kAniOn,          FrmDTMF::kSendTime,     FrmDTMF::kPttIdMode,  FrmDTMF::kSeparator,
    FrmDTMF::kGroup,          FrmDTMF::kDecodeResponse, FrmDTMF::kFirstDigitDelay, FrmDTMF::kPreSendDelay,
    FrmDTMF::kResetTime,      FrmDTMF::kPostSendDelay, FrmDTMF::kPauseTime,
};

// The caption of each list's label (Label3), 0 for none.
constexpr int kListCaption[FrmDTMF::kListCount] = {1710, 1740, 1741, 1743, 0,    1604, 1605,
                                                   1606, 1607, 1608, 1609, 1610, 1611};
constexpr int kLabelGap = 100;  // between a label's right edge and its control

}  // namespace

FrmDTMF::FrmDTMF(QWidget* parent) : Dialog(parent) {
    BuildControls();
    for (int box = 0; box < kDtmfCodeBoxCount; ++box) codes_[static_cast<std::size_t>(box)].Attach(Text2[box]);
    ownId_.Attach(Text3);
    Form_Load();
}

void FrmDTMF::Form_Load() {
    CurDTMFEditID = 0;
    Label3[kPttIdMode]->hide();
    Combo1[kPttIdMode]->hide();
    FillDtmfLists();
    ShowDtmfData();
}

void FrmDTMF::FillDtmfLists() {
    setWindowTitle(QStringLiteral("DTMF"));
    Frame1->setTitle(LangText(1602));
    Label2->setText(LangText(1603));
    CommandSpecial->setText(LangText(3003));
    for (std::size_t k = 0; k < kDtmfCodeMemoryCount; ++k) {
        Label1[k]->setText(QStringLiteral("M%1").arg(k + 1));
        PlaceLabelLeftOf(Label1[k], Text2[k], kLabelGap);
    }
    const int lowerCaptions[] = {60302, 60303, 60069, 60093};
    for (int i = kDtmfPttIdBotBox; i < kDtmfCodeBoxCount; ++i) {
        Label1[i]->setText(Qs(GetOptionText(lowerCaptions[i - kDtmfPttIdBotBox])));
    }
    for (int i = 0; i < kListCount; ++i) {
        if (kListCaption[i] != 0) Label3[i]->setText(LangText(kListCaption[i]));
    }
    Label3[kOwnIdLabel]->setText(LangText(3002));
    // Every label ends the same gap left of the list column.
    for (int i = 0; i < kListCount; ++i) PlaceLabelLeftOf(Label3[i], Combo1[kAniOn], kLabelGap);
    Check1->setText(LangText(1612));

    Combo1[kMemoryList]->SetItems(DtmfMemoryItems());
    for (int i = 0; i < kDtmfOptionCount; ++i) {
        Combo1[kOptionList[i]]->SetItems(DtmfOptionItems(kDtmfOptions[static_cast<std::size_t>(i)]));
    }
}

void FrmDTMF::ShowDtmfData() {
    // Shows the data; nothing is written back (OK stores, Cancel keeps).
    shownAtLoad_ = DtmfControlsShown(Data().Radio.Settings.Dtmf);
    const DtmfControls& c = shownAtLoad_;
    for (int i = 0; i < kDtmfOptionCount; ++i) {
        // -1 (a damaged value) shows no selection.
        Combo1[kOptionList[i]]->SetListIndex(c.ListIndex[static_cast<std::size_t>(i)]);
    }
    ownId_.Show(c.OwnId, sizeof(DtmfSettings::OwnId));
    ownIdApplied_ = Text3->Text();
    for (int box = 0; box < kDtmfCodeBoxCount; ++box) {
        codes_[static_cast<std::size_t>(box)].Show(c.Codes[static_cast<std::size_t>(box)],
                                                   static_cast<std::size_t>(DtmfBoxMaxLength(box)));
    }
    Check1->SetValue(c.SideTone ? 1 : 0);
}

DtmfControls FrmDTMF::Controls() const {
    DtmfControls c;
    for (int i = 0; i < kDtmfOptionCount; ++i) c.ListIndex[static_cast<std::size_t>(i)] = Combo1[kOptionList[i]]->ListIndex();
    c.SideTone = Check1->Value() == 1;
    c.OwnId = ownId_.Bytes();
    for (int box = 0; box < kDtmfCodeBoxCount; ++box) c.Codes[static_cast<std::size_t>(box)] = codes_[static_cast<std::size_t>(box)].Bytes();
    return c;
}

void FrmDTMF::Combo1_Click(int index) {
    if (index != kSeparator) return;
    const QString separator = Combo1[kSeparator]->Text();
    // The load's selection only notes the separator: the boxes are not
    // filled yet.
    if (!separatorApplied_.isEmpty()) {
        const std::string to = CodeBytes(separator);
        const std::string id = ownIdApplied_.toStdString();
        for (int box = 0; box <= kDtmfLastCallCodeBox; ++box) {
            const std::string code = codes_[static_cast<std::size_t>(box)].Bytes();
            const std::string rewritten = RewriteDtmfSeparator(code, to, id);
            if (rewritten != code) Text2[box]->SetText(CodeText(rewritten));
        }
    }
    separatorApplied_ = separator;
}

void FrmDTMF::Text2_GotFocus(int index) { CurDTMFEditID = index; }

void FrmDTMF::Text3_LostFocus() {
    const QString id = CodeText(PadDtmfThreeDigits(ownId_.Bytes()));
    if (Text3->Text() != id) Text3->SetText(id);
    if (id == ownIdApplied_) return;
    const std::string separator = CodeBytes(separatorApplied_);
    const std::string from = ownIdApplied_.toStdString();
    const std::string to = id.toStdString();
    for (int box = 0; box <= kDtmfLastCallCodeBox; ++box) {
        const std::string code = codes_[static_cast<std::size_t>(box)].Bytes();
        const std::string rewritten = RewriteDtmfOwnId(code, separator, from, to);
        if (rewritten != code) Text2[box]->SetText(CodeText(rewritten));
    }
    ownIdApplied_ = id;
}

void FrmDTMF::CommandOK_Click() {
    // The own ID being typed counts as entered, with its rewrite.
    Text3_LostFocus();
    if (DtmfKillWouldEqualStun(Controls(), shownAtLoad_, Data().Radio.Settings.Dtmf)) {
        Text2[kDtmfKillBox]->setFocus();
        MsgBox(LangText(3001));
        return;
    }
    StoreDtmfControls(Controls(), shownAtLoad_, Data().Radio.Settings.Dtmf);
    Unload(QDialog::Accepted);
}

void FrmDTMF::CommandCancel_Click() { Unload(QDialog::Rejected); }

void FrmDTMF::CommandSpecial_Click() {
    Text3_LostFocus();
    // Built codes go into the code memories and the PTT-ID boxes only.
    if (CurDTMFEditID < 0 || CurDTMFEditID > kDtmfLastCallCodeBox) return;
    OpenModal<FrmDTMFSpecial>(*this);
}

void OpenFrmDTMF() { OpenModal<FrmDTMF>(ModalParent()); }

}  // namespace k26
