/*
 * Builds and loads the special-call dialog, in which the user picks ANI or PTTID in the list and,
 * for ANI only, types a party code of up to three digits. The constructor builds the controls and
 * then loads the captions and defaults, including "000" and ANI selected. OK builds the code from
 * the selected kind, the party code and the separator and own ID the owner shows at that moment.
 * It passes the code to the owner only when it is non-empty, then closes accepted. Cancel closes
 * rejected and writes nothing.
 */
#include "ui/dtmf_twotone/frm_dtmf_special.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "core/dtmf_twotone/dtmf_codes.h"
#include "platform/list_box.h"
#include "platform/placement.h"
#include "platform/text_box.h"
#include "platform/twips.h"
#include "ui/common/dialog_kit.h"
#include "ui/common/form_language.h"

namespace k26 {
namespace {

// Gap in twips kept between each label and the control to its right.
constexpr int kLabelGap = 100;
// The core code builders take byte strings, so box and owner texts pass through Latin-1.
std::string Bytes(const QString& text) { return text.toLatin1().toStdString(); }

}  // namespace

// owner_ is held by reference, so the owner must outlive this dialog.
FrmDTMFSpecial::FrmDTMFSpecial(DtmfSpecialCallOwner& owner) : Dialog(owner.BuilderParent()), owner_(owner) {
    BuildControls();
    Form_Load();
}

void FrmDTMFSpecial::BuildControls() {
    setObjectName(QStringLiteral("FrmDTMFSpecial"));
    SetClientSizeTwips(4320, 2280);
    Label1 = NewControl<QLabel>(this, QStringLiteral("Label1"), {120, 285, 1200, 255});
    Combo1[0] = NewControl<ListBox>(this, QStringLiteral("Combo1_0"), {1800, 240, 2160, 315});
    Combo1[0]->SetItems({QStringLiteral("ANI"), QStringLiteral("PTTID")});
    Combo1[0]->SetOnClick([this] { Combo1_Click(); });

    Frame1 = NewControl<QGroupBox>(this, QStringLiteral("Frame1"), {120, 720, 4080, 735});
    Label2 = NewControl<QLabel>(Frame1, QStringLiteral("Label2"), {120, 285, 1200, 255});
    Text1 = NewControl<TextBox>(Frame1, QStringLiteral("Text1"), {1680, 240, 1200, 315});
    // Digits only, at most three, so the box holds a party code of zero to three digits.
    Text1->SetFilter(CharFilter::Digits());
    Text1->SetMaxLength(3);
    Text1->SetSelectAllOnFocus(true);
    Text1->SetOnLostFocus([this] { Text1_LostFocus(); });

    const OkCancelButtons buttons = AddOkCancel(this, {720, 1680, 1200, 375}, {2400, 1680, 1200, 375},
                                                [this] { CommandOK_Click(); }, [this] { CommandCancel_Click(); });
    CommandOK = buttons.OK;
    CommandCancel = buttons.Cancel;
    setTabOrder(Combo1[0], Text1);
    setTabOrder(Text1, CommandOK);
    setTabOrder(CommandOK, CommandCancel);
}

void FrmDTMFSpecial::Form_Load() {
    setWindowTitle(QStringLiteral("DTMF Special Call"));
    Label1->setText(OptionText(60064));
    // Each label is placed only after its caption is set.
    PlaceLabelLeftOf(Label1, Combo1[0], kLabelGap);
    Label2->setText(OptionText(60076));
    PlaceLabelLeftOf(Label2, Text1, kLabelGap);
    Text1->SetText(QStringLiteral("000"));
    Combo1[0]->SetListIndex(kAni);
}

// The party-code frame is hidden for PTTID, whose code takes no party code.
void FrmDTMFSpecial::Combo1_Click() { Frame1->setVisible(Combo1[0]->ListIndex() == kAni); }

void FrmDTMFSpecial::Text1_LostFocus() {
    // Rewrites the box only when PadDtmfThreeDigits changes its text.
    const QString party = QString::fromLatin1(PadDtmfThreeDigits(Bytes(Text1->Text())));
    if (Text1->Text() != party) Text1->SetText(party);
}

QString FrmDTMFSpecial::BuiltCode() const {
    // Read at OK time, so separator and own ID edits the owner has not yet stored are used.
    const std::string separator = Bytes(owner_.SeparatorShown());
    const std::string ownId = Bytes(owner_.OwnIdShown());
    switch (Combo1[0]->ListIndex()) {
        case kAni: return QString::fromLatin1(BuildDtmfAniCode(Bytes(Text1->Text()), separator, ownId));
        case kPttId: return QString::fromLatin1(BuildDtmfPttIdCode(separator, ownId));
        // No selection, or any index other than the two kinds, builds an empty code.
        default: return {};
    }
}

void FrmDTMFSpecial::CommandOK_Click() {
    const QString code = BuiltCode();
    // An empty code leaves the owner untouched, yet the dialog still closes accepted.
    if (!code.isEmpty()) owner_.PutBuiltCode(code);
    Unload(QDialog::Accepted);
}

void FrmDTMFSpecial::CommandCancel_Click() { Unload(QDialog::Rejected); }

}  // namespace k26
