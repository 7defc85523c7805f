#include "ui/settings/frm_option.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "core/code_page.h"
#include "core/data_state.h"
#include "core/key_functions.h"
#include "core/ui_services.h"
#include "platform/check_box.h"
#include "platform/list_box.h"
#include "platform/placement.h"
#include "platform/qt_text.h"
#include "platform/services.h"
#include "platform/text_box.h"
#include "platform/twips.h"
#include "ui/common/dialog_kit.h"
#include "ui/common/form_language.h"
#include "ui/common/labelled_lists.h"

namespace k26 {
namespace {

// Where each list sits (twips). Rows are 420 twips apart; the hidden lists
// stand beyond the right edge.
constexpr int kListHeight = 330;
constexpr int kRow0 = 720;
constexpr int kRowStep = 420;
constexpr int Row(int r) { return kRow0 + r * kRowStep; }
constexpr int kLeftColumn = 2050;
constexpr int kLeftWidth = 1700;
constexpr int kRightColumn = 6700;
constexpr int kRightWidth = 1700;
constexpr int kHiddenLeft = 9200;
constexpr TwipsPlace kListPlaces[FrmOption::kListCount] = {
    {kLeftColumn, Row(0), kLeftWidth, kListHeight},    // 0 display mode
    {kLeftColumn, Row(1), kLeftWidth, kListHeight},    // 1 work mode
    {kLeftColumn, Row(2), kLeftWidth, kListHeight},    // 2 power-on channel
    {kLeftColumn, Row(3), kLeftWidth, kListHeight},    // 3
    {kHiddenLeft, Row(0), 1200, kListHeight},          // 4 hidden
    {kLeftColumn, Row(4), kLeftWidth, kListHeight},    // 5
    {kHiddenLeft, Row(1), 1200, kListHeight},          // 6 hidden
    {kHiddenLeft, Row(2), 1200, kListHeight},          // 7 hidden
    {kLeftColumn, Row(5), kLeftWidth, kListHeight},    // 8
    {kLeftColumn, Row(6), kLeftWidth, kListHeight},    // 9
    {kLeftColumn, Row(7), kLeftWidth, kListHeight},    // 10
    {kLeftColumn, Row(8), kLeftWidth, kListHeight},    // 11
    {kLeftColumn, Row(9), kLeftWidth, kListHeight},    // 12
    {kHiddenLeft, Row(3), 1200, kListHeight},          // 13 hidden
    {kRightColumn, Row(0), kRightWidth, kListHeight},  // 14
    {kHiddenLeft, Row(4), 1200, kListHeight},          // 15 hidden
    {kRightColumn, Row(1), kRightWidth, kListHeight},  // 16
    {kRightColumn, Row(2), kRightWidth, kListHeight},  // 17
    {3800, Row(0), 1395, kListHeight},                 // 18 beside the display mode, wide enough for its items
    {kHiddenLeft, Row(5), 1200, kListHeight},          // 19..23 never filled, hidden
    {kHiddenLeft, Row(6), 1200, kListHeight},
    {kHiddenLeft, Row(7), 1200, kListHeight},
    {kHiddenLeft, Row(8), 1200, kListHeight},
    {kHiddenLeft, Row(9), 1200, kListHeight},
};
// The visible lists from top to bottom, left column first: the tab order.
constexpr int kTabOrder[] = {0, 18, 1, 2, 3, 5, 8, 9, 10, 11, 12, 14, 16, 17};
constexpr int kLabelGap = 30;  // between a label's right edge and its control
constexpr int kBoxWidth = 330;

}  // namespace

FrmOption::FrmOption(QWidget* parent) : Dialog(parent) {
    BuildControls();
    Form_Load();
}

void FrmOption::BuildControls() {
    setObjectName(QStringLiteral("FrmOption"));
    SetClientSizeTwips(8700, 5700);

    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    SetGeometryTwips(Label2, 120, 270, 1500, kListHeight - 60);
    for (int i = 0; i < kOptionMessageBoxes; ++i) {
        TextBox* box = new TextBox(this);
        box->setObjectName(QStringLiteral("Text1_%1").arg(i));
        SetGeometryTwips(box, kLeftColumn + i * (kBoxWidth + 30), 240, kBoxWidth, kListHeight);
        box->setAlignment(Qt::AlignCenter);
        box->SetFilter(CharFilter::PrintableAscii().Except("\\~"));
        box->SetMaxLength(1);
        // On to the next box after each character, but from the last one
        // a further character would change the list that follows.
        box->SetTabAfterChar(i < kOptionMessageBoxes - 1);
        box->SetSelectAllOnFocus(true);
        Text1[i] = box;
    }
    message_.Attach({Text1.begin(), Text1.end()});

    BuildLabelledLists(this, Label1, Combo1, kListPlaces, kListHeight, IsHiddenOptionList, [this](int i) { Combo1_Click(i); });
    // The sub list has no label of its own; it comes and goes with item 1 of
    // the display mode.
    Label1[kDisplaySub]->hide();
    Combo1[kDisplaySub]->hide();

    Check2 = new CheckBox(this);
    Check2->setObjectName(QStringLiteral("Check2"));
    SetGeometryTwips(Check2, 5000, Row(3), 3400, kListHeight);
    Check2->SetOnClick([this] { Check2_Click(); });
    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    SetGeometryTwips(Label3, 5000, Row(4) + 30, 1200, kListHeight - 60);
    Text2 = new TextBox(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    SetGeometryTwips(Text2, kRightColumn, Row(4), kRightWidth, kListHeight);
    Text2->setEchoMode(QLineEdit::Password);
    Text2->SetFilter(CharFilter::Digits());
    Text2->SetMaxLength(6);
    Text2->SetSelectAllOnFocus(true);
    HookTextBox(Text2);
    password_.Attach(Text2);

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::StyledPanel);
    SetGeometryTwips(Frame1, 5000, Row(5), 3400, 1400);
    for (int j = 0; j < kCheckCount; ++j) {
        // Check1(0) is hidden; the other three stand in the frame.
        Check1[j] = new CheckBox(j == 0 ? static_cast<QWidget*>(this) : Frame1);
        Check1[j]->setObjectName(QStringLiteral("Check1_%1").arg(j));
        if (j == 0) {
            SetGeometryTwips(Check1[j], kHiddenLeft, Row(10), 2000, kListHeight);
            Check1[j]->hide();
        } else {
            SetGeometryTwips(Check1[j], 240, 150 + (j - 1) * 400, 3000, kListHeight);
        }
        Check1[j]->SetOnClick([this, j] { Check1_Click(j); });
    }

    const OkCancelButtons buttons = AddOkCancel(this, {5800, 5100, 1200, 400}, {7200, 5100, 1200, 400},
                                                [this] { CommandOK_Click(); }, [this] { CommandCancel_Click(); });
    CommandOK = buttons.OK;
    CommandCancel = buttons.Cancel;
    SetTabOrder();
}

void FrmOption::SetTabOrder() {
    QWidget* previous = Text1[0];
    auto next = [&previous](QWidget* w) {
        setTabOrder(previous, w);
        previous = w;
    };
    for (int i = 1; i < kOptionMessageBoxes; ++i) next(Text1[i]);
    for (int i : kTabOrder) next(Combo1[i]);
    next(Check2);
    next(Text2);
    for (int j = 1; j < kCheckCount; ++j) next(Check1[j]);
    next(CommandOK);
    next(CommandCancel);
}

void FrmOption::Form_Load() {
    loadDone_ = false;
    SetOptionCaptions();
    FillOptionLists();
    ShowOptionData();
    loadDone_ = true;
}

void FrmOption::SetOptionCaptions() {
    setWindowTitle(LangText(1701));
    for (int i = 0; i < kListCount; ++i) {
        if (i == kDisplaySub) continue;  // no caption of its own
        Label1[i]->setText(LangText(i < kDisplaySub ? 1702 + i : 1701 + i));
        PlaceLabelLeftOf(Label1[i], Combo1[i], kLabelGap);
    }
    Label2->setText(LangText(1739));
    PlaceLabelLeftOf(Label2, Text1[0], kLabelGap);
    Check2->setText(LangText(1737));
    Label3->setText(LangText(1738));
    PlaceLabelLeftOf(Label3, Text2, kLabelGap);
    for (int j = 0; j < kCheckCount; ++j) Check1[j]->setText(LangText(1730 + j));
    SetOkCancelCaptions(this);
}

void FrmOption::FillOptionLists() {
    for (int i = 0; i < kListCount; ++i) {
        if (i == kPowerOnChannel) Combo1[i]->SetItems(OptionChannelItems());
        else Combo1[i]->SetItems(OptionListItems(i));
    }
}

void FrmOption::ShowOptionData() {
    copy_ = Data().Radio.Settings.Options;
    // Nothing selected for a value without an item; while loading, no
    // selection stores anything.
    for (int i = 0; i < kOptionFirstUnfilled; ++i) {
        if (i == kPowerOnChannel) {
            Combo1[i]->SetListIndex(Combo1[i]->FindExact(Qs(OptionChannelText(copy_.Opt1704))));
            continue;
        }
        Combo1[i]->SetListIndex(OptionListIndexOf(OptionFieldValue(copy_, i), Combo1[i]->ListCount()));
    }
    const bool sub = SubListShown(Combo1[kDisplayMode]->ListIndex());
    Combo1[kWorkMode]->setEnabled(!sub);
    Combo1[kDisplaySub]->setHidden(!sub);

    Check1[0]->SetValue(copy_.FunctionOperation);
    Check1[1]->SetValue(copy_.InternalFunctionOperation);
    Check1[2]->SetValue(copy_.InitialiseKeys);
    Check1[3]->SetValue(copy_.TailToneElimination);

    // A blank of the message leaves its box empty.
    message_.Show(copy_.PowerOnMessage, true);

    Check2->SetValue(PasswordBoxTicked(copy_.PowerOnPasswordOn) ? 1 : 0);
    password_.Show(PowerOnPasswordText(copy_.PowerOnPassword), copy_.PowerOnPassword.size());
    EnablePassWord(Check2->Value());
}

void FrmOption::EnablePassWord(int rValue) {
    Label3->setHidden(rValue != 1);
    Text2->setHidden(rValue != 1);
}

void FrmOption::Combo1_Click(int index) {
    if (!loadDone_ || index < 0 || index >= kOptionFirstUnfilled) return;
    ListBox* list = Combo1[index];
    const int picked = list->ListIndex();
    if (picked < 0) return;
    if (index == kDisplayMode) {
        const DisplayModeCascade c = CascadeOfDisplayMode(picked);
        Combo1[kWorkMode]->SetListIndex(c.WorkModeIndex);
        Combo1[kWorkMode]->setEnabled(c.WorkModeEnabled);
        if (c.SubIndex >= 0) Combo1[kDisplaySub]->SetListIndex(c.SubIndex);
        Combo1[kDisplaySub]->setHidden(!c.SubVisible);
    }
    if (index == kPowerOnChannel) {
        copy_.Opt1704 = OptionChannelValue(list->Text().toStdString());
        return;
    }
    *OptionField(copy_, index) = static_cast<std::int16_t>(picked);
}

void FrmOption::Check1_Click(int index) {
    // The load's ticks store nothing: a stored value other than 0 or 1 stays
    // until the user clicks the box.
    if (!loadDone_) return;
    const auto value = static_cast<std::int16_t>(Check1[index]->Value());
    switch (index) {
        case 0: copy_.FunctionOperation = value; break;
        case 1: copy_.InternalFunctionOperation = value; break;
        case 2: copy_.InitialiseKeys = value; break;
        case 3: copy_.TailToneElimination = value; break;
        default: break;
    }
}

void FrmOption::Check2_Click() {
    if (loadDone_) passwordOnChanged_ = true;
    EnablePassWord(Check2->Value());
}

void FrmOption::CommandOK_Click() {
    if (passwordOnChanged_) copy_.PowerOnPasswordOn = static_cast<std::int16_t>(Check2->Value());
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
