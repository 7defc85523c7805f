#include "ui/fivetone/frm_special.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "core/data_state.h"
#include "core/five_tone_special.h"
#include "core/lang_text.h"
#include "platform/char_filter.h"
#include "platform/flex_grid.h"
#include "platform/list_box.h"
#include "platform/placement.h"
#include "platform/qt_text.h"
#include "platform/services.h"
#include "platform/text_box.h"
#include "platform/twips.h"
#include "ui/common/dialog_kit.h"
#include "ui/fivetone/frm_5tone.h"

namespace k26 {
namespace {

constexpr int kLabelGap = 100;
constexpr int kListHeight = 330;
constexpr TwipsPlace kFramePlace = {120, 1260, 5400, 1320};

QString Opt(int id) { return Qs(GetOptionText(id)); }

QLabel* NewLabel(QWidget* parent, const QString& name, int top) {
    return NewControl<QLabel>(parent, name, {120, top + 30, 1200, kListHeight - 60});
}

TextBox* NewBox(QWidget* parent, const QString& name, const CharFilter& filter, int maxLength,
                const TwipsPlace& place) {
    auto* t = NewControl<TextBox>(parent, name);
    t->SetFilter(filter);
    t->SetMaxLength(maxLength);
    t->SetSelectAllOnFocus(true);
    PlaceTwips(t, place);
    return t;
}

}  // namespace

FrmSpecial::FrmSpecial(Frm5Tone& owner, int target, QWidget* parent)
    : Dialog(parent), owner_(owner), target_(target) {
    BuildControls();
    Form_Load();
}

void FrmSpecial::BuildControls() {
    setObjectName(QStringLiteral("FrmSpecial"));
    SetClientSizeTwips(5640, 3300);
    Frame1 = NewControl<QGroupBox>(this, QStringLiteral("Frame1"), {120, 60, 5400, 1140});
    for (int i = 0; i < 2; ++i) {
        const int top = 240 + 420 * i;
        Label1[i] = NewLabel(Frame1, QStringLiteral("Label1_%1").arg(i), top);
        Combo1[i] = NewControl<ListBox>(Frame1, QStringLiteral("Combo1_%1").arg(i), {2400, top, 2040, kListHeight});
        Combo1[i]->SetOnClick([this, i] { Combo1_Click(i); });
    }
    const CharFilter idChars = (CharFilter::Digits() | CharFilter::Chars("A")).UpperCase();
    Frame2 = NewControl<QGroupBox>(this, QStringLiteral("Frame2"), kFramePlace);
    Label2[0] = NewLabel(Frame2, QStringLiteral("Label2_0"), 300);
    Text1[0] = NewBox(Frame2, QStringLiteral("Text1_0"), idChars, 5, {2400, 300, 1200, kListHeight});
    Label3 = NewLabel(Frame2, QStringLiteral("Label3"), 780);
    Text2 = NewBox(Frame2, QStringLiteral("Text2"), (CharFilter::Digits() | CharFilter::Letters()).UpperCase(),
                   static_cast<int>(kSpecialMessageMax), {2400, 780, 2760, kListHeight});
    Frame3 = NewControl<QGroupBox>(this, QStringLiteral("Frame3"), kFramePlace);
    Label4 = NewLabel(Frame3, QStringLiteral("Label4"), 300);
    Combo2 = NewControl<ListBox>(Frame3, QStringLiteral("Combo2"), {2400, 300, 1200, kListHeight});
    Frame4 = NewControl<QGroupBox>(this, QStringLiteral("Frame4"), kFramePlace);
    Label2[1] = NewLabel(Frame4, QStringLiteral("Label2_1"), 300);
    Text1[1] = NewBox(Frame4, QStringLiteral("Text1_1"), idChars, 5, {2400, 300, 1200, kListHeight});
    Label5 = NewLabel(Frame4, QStringLiteral("Label5"), 780);
    Combo3 = NewControl<ListBox>(Frame4, QStringLiteral("Combo3"), {2400, 780, 1200, kListHeight});
    for (int i = 0; i < 2; ++i) {
        Text1[i]->SetText(QStringLiteral("12345"));
        Text1[i]->SetOnLostFocus([this, i] {
            // Leaving for Cancel is no reason to complain about the ID.
            if (QApplication::focusWidget() != CommandCancel) Text1_LostFocus(i);
        });
    }
    const OkCancelButtons buttons = AddOkCancel(this, {1200, 2760, 1320, 420}, {3120, 2760, 1320, 420},
                                                [this] { CommandOK_Click(); }, [this] { CommandCancel_Click(); });
    CommandOK = buttons.OK;
    CommandCancel = buttons.Cancel;
    DisableAutoDefault(this);
}

void FrmSpecial::Form_Load() {
    setWindowTitle(Opt(60062));
    Label1[0]->setText(Opt(60063));
    Label1[1]->setText(Opt(60064));
    Combo1[1]->SetItems(QStringList{Opt(60073), QStringLiteral("ANI"), QStringLiteral("PTTID")});
    Frame2->setTitle(Opt(60073));
    CommandOK->setText(Opt(60024));
    CommandCancel->setText(Opt(60025));
    Label2[0]->setText(Opt(60076));
    Label2[1]->setText(Opt(60076));
    Label5->setText(Opt(60313));
    Label3->setText(Opt(60077));
    Label4->setText(Opt(60078));
    for (int i = 0; i < 2; ++i) {
        PlaceLabelLeftOf(Label1[i], Combo1[i], kLabelGap);
        PlaceLabelLeftOf(Label2[i], Text1[i], kLabelGap);
    }
    PlaceLabelLeftOf(Label5, Combo3, kLabelGap);
    PlaceLabelLeftOf(Label3, Text2, kLabelGap);
    PlaceLabelLeftOf(Label4, Combo2, kLabelGap);
    if (target_ == kSpecialTargetPttBegin || target_ == kSpecialTargetPttEnd) {
        Label1[0]->setText(Opt(target_ == kSpecialTargetPttBegin ? 60302 : 60303));
        // Sized again to the longer caption, so that it is not cut.
        PlaceLabelLeftOf(Label1[0], Combo1[0], kLabelGap);
        Combo1[0]->hide();
    }
    QStringList separators{Opt(60318)};
    for (const char* s : {"A", "B", "C", "D", "E", "F"}) separators << QString::fromLatin1(s);
    Combo3->SetItems(separators);
    FillSpecialLists();
    HideSpecialFrames();
    Combo1[1]->SetListIndex(0);
}

void FrmSpecial::FillSpecialLists() {
    QStringList numbers;
    for (int i = 0; i < 100; ++i) numbers << QString::number(i);
    Combo1[0]->SetItems(numbers);
    const int row = owner_.MSHFlexGrid1->Row();
    Combo1[0]->SetListIndex(row >= 1 ? row - 1 : 0);
    Combo2->SetItems(numbers);
    Combo2->SetListIndex(0);
}

void FrmSpecial::HideSpecialFrames() {
    Frame2->hide();
    Frame3->hide();
    Frame4->hide();
    const int separator = Data().SettingsEditCopy.FiveTone.FiveToneSeparator;
    Combo3->SetListIndex(separator >= 10 && separator <= 15 ? separator - 9 : 0);
}

void FrmSpecial::Combo1_Click(int index) {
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
    if (Text1[index]->Text().size() < static_cast<int>(kSpecialIdLength)) MsgBoxUtf8(GetMsgText("900C"));
}

void FrmSpecial::CommandOK_Click() {
    const int type = Combo1[1]->ListIndex();
    if (type < 0) return;
    SpecialCallRequest request;
    request.Target = target_;
    request.Type = static_cast<SpecialCallType>(type);
    const int idBox = type == 0 ? 0 : 1;
    request.Id = Text1[idBox]->Text().toStdString();
    const int separatorItem = Combo3->ListIndex();
    request.Separator = separatorItem >= 1 && separatorItem <= 6 ? separatorItem + 9 : 0;
    request.Message = Text2->Text().toStdString();
    request.OwnId = owner_.SelfIdBytes();
    const SpecialCallResult built = BuildSpecialCall(request, {GetOptionText(60073), GetOptionText(60084)});
    if (built.Failure == SpecialCallFailure::IdLength) {
        Text1_LostFocus(idBox);
        return;
    }
    if (built.Failure == SpecialCallFailure::TooLong) {
        MsgBox(Opt(60319));
        return;
    }
    // Only a code that is built takes the separator with it.
    FiveToneSettings& edit = Data().SettingsEditCopy.FiveTone;
    edit.FiveToneSeparator = static_cast<std::int16_t>(request.Separator);
    if (target_ == kSpecialTargetEntry) {
        const int k = Combo1[0]->ListIndex() + 1;
        StoreSpecialCallEntry(edit.Entries[k], built);
        owner_.MSHFlexGrid1->SetTextMatrix(k, Frm5Tone::kColCode, Qs(built.Display));
        owner_.MSHFlexGrid1->SetTextMatrix(k, Frm5Tone::kColKind, Qs(built.Kind));
    } else {
        owner_.Text4[target_ - 1]->SetText(Qs(built.Code));
    }
    Unload(QDialog::Accepted);
}

void FrmSpecial::CommandCancel_Click() { Unload(QDialog::Rejected); }

void OpenFrmSpecial(Frm5Tone& owner, int target) { OpenModal<FrmSpecial>(owner, target, &owner); }

}  // namespace k26
