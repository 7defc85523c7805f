#include "ui/dtmf_twotone/frm_dtmf.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "core/state/data_state.h"
#include "core/texts/lang_text.h"
#include "platform/check_box.h"
#include "platform/char_filter.h"
#include "platform/list_box.h"
#include "platform/services.h"
#include "platform/text_box.h"
#include "ui/common/dialog_kit.h"
#include "ui/common/form_language.h"
#include "ui/dtmf_twotone/frm_dtmf_special.h"

namespace k26 {
namespace {

// A list's text (the separator items are ASCII) as code bytes.
std::string CodeBytes(const QString& text) { return text.toLatin1().toStdString(); }

constexpr TwipsPlace kOk{720, 7500, 1200, 375};
constexpr TwipsPlace kCancel{2400, 7500, 1200, 375};

}  // namespace

FrmDTMF::FrmDTMF(QWidget* parent) : Dialog(parent) {
    BuildControls();
    for (int box = 0; box < kDtmfCodeBoxCount; ++box) codes_[static_cast<std::size_t>(box)].Attach(Text2[box]);
    ownId_.Attach(Text3);
    Form_Load();
}

void FrmDTMF::BuildControls() {
    rows_.Build(this);
    Frame1 = rows_.Get<QGroupBox>("Frame1");
    rows_.Bind("Label1", Label1);
    rows_.Bind("Text2", Text2);
    Label2 = rows_.Get<QLabel>("Label2");
    CommandSpecial = rows_.Get<QPushButton>("CommandSpecial");
    rows_.Bind("Label3", Label3);
    rows_.Bind("Combo1", Combo1, {kUnusedList});
    Text3 = rows_.Get<TextBox>("Text3");
    Check1 = rows_.Get<CheckBox>("Check1");
    rows_.OnClick("Combo1", [this](int i) { Combo1_Click(i); });
    rows_.OnClick("CommandSpecial", [this](int) { CommandSpecial_Click(); });
    SetUpTextBoxes();
    const OkCancelButtons buttons =
        AddOkCancel(this, kOk, kCancel, [this] { CommandOK_Click(); }, [this] { CommandCancel_Click(); });
    CommandOK = buttons.OK;
    CommandCancel = buttons.Cancel;
    DisableAutoDefault(this);
    // Down the code memories, the Special button, down the right column,
    // then OK and Cancel; the hidden lists never take the focus.
    rows_.ChainTabs({CommandOK, CommandCancel});
    Combo1[kMemoryList]->setFocusPolicy(Qt::NoFocus);
    Combo1[kPttIdMode]->setFocusPolicy(Qt::NoFocus);
}

void FrmDTMF::SetUpTextBoxes() {
    for (int i = 0; i < kDtmfCodeBoxCount; ++i) {
        Text2[i]->SetFilter(CharFilter::DtmfDigits().UpperCase());
        Text2[i]->SetMaxLength(DtmfBoxMaxLength(i));
        Text2[i]->SetSelectAllOnFocus(true);
        Text2[i]->SetOnGotFocus([this, i] { Text2_GotFocus(i); });
    }
    Text3->SetFilter(CharFilter::Digits());
    Text3->SetMaxLength(static_cast<int>(kDtmfOwnIdDigits));
    Text3->SetSelectAllOnFocus(true);
    Text3->SetOnLostFocus([this] { Text3_LostFocus(); });
}

void FrmDTMF::Form_Load() {
    CurDTMFEditID = 0;
    rows_.Caption();
    rows_.Fill();
    ShowDtmfData();
}

void FrmDTMF::ShowDtmfData() {
    // Shows the data; nothing is written back (OK stores, Cancel keeps).
    // The lists and the side tone by their rows; the separator's pick only
    // notes the separator, the boxes being still empty.
    const DtmfSettings& settings = Data().Radio.Settings.Dtmf;
    rows_.Load(settings);
    shownAtLoad_ = DtmfControlsShown(settings);
    const DtmfControls& c = shownAtLoad_;
    ownId_.Show(c.OwnId, sizeof(DtmfSettings::OwnId));
    ownIdApplied_ = Text3->Text();
    for (int box = 0; box < kDtmfCodeBoxCount; ++box) {
        codes_[static_cast<std::size_t>(box)].Show(c.Codes[static_cast<std::size_t>(box)],
                                                   static_cast<std::size_t>(DtmfBoxMaxLength(box)));
    }
}

DtmfControls FrmDTMF::Boxes() const {
    DtmfControls c;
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
            if (rewritten != code) codes_[static_cast<std::size_t>(box)].SetBytes(rewritten);
        }
    }
    separatorApplied_ = separator;
}

void FrmDTMF::Text2_GotFocus(int index) { CurDTMFEditID = index; }

void FrmDTMF::Text3_LostFocus() {
    ownId_.SetBytes(PadDtmfThreeDigits(ownId_.Bytes()));
    const QString id = Text3->Text();
    if (id == ownIdApplied_) return;
    const std::string separator = CodeBytes(separatorApplied_);
    const std::string from = ownIdApplied_.toStdString();
    const std::string to = id.toStdString();
    for (int box = 0; box <= kDtmfLastCallCodeBox; ++box) {
        const std::string code = codes_[static_cast<std::size_t>(box)].Bytes();
        const std::string rewritten = RewriteDtmfOwnId(code, separator, from, to);
        if (rewritten != code) codes_[static_cast<std::size_t>(box)].SetBytes(rewritten);
    }
    ownIdApplied_ = id;
}

void FrmDTMF::CommandOK_Click() {
    // The own ID being typed counts as entered, with its rewrite.
    Text3_LostFocus();
    DtmfSettings& settings = Data().Radio.Settings.Dtmf;
    if (DtmfKillWouldEqualStun(Boxes(), shownAtLoad_, settings)) {
        Text2[kDtmfKillBox]->setFocus();
        MsgBox(LangText(3001));
        return;
    }
    // The record still holds what the load showed: the rows keep what their
    // controls could not show.
    rows_.Store(settings);
    StoreDtmfControls(Boxes(), shownAtLoad_, settings);
    Unload(QDialog::Accepted);
}

void FrmDTMF::CommandCancel_Click() { Unload(QDialog::Rejected); }

void FrmDTMF::CommandSpecial_Click() {
    Text3_LostFocus();
    // Built codes go into the code memories and the PTT-ID boxes only.
    if (CurDTMFEditID < 0 || CurDTMFEditID > kDtmfLastCallCodeBox) return;
    OpenModal<FrmDTMFSpecial>(*this);
}

QString FrmDTMF::SeparatorShown() const { return Combo1[kSeparator]->Text(); }

QString FrmDTMF::OwnIdShown() const { return Text3->Text(); }

void FrmDTMF::PutBuiltCode(const QString& code) {
    if (CurDTMFEditID >= 0 && CurDTMFEditID <= kDtmfLastCallCodeBox) Text2[CurDTMFEditID]->SetText(code);
}

}  // namespace k26
