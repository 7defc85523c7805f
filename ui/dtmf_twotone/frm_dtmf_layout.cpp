// The controls of the DTMF settings dialog and where they sit.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "platform/check_box.h"
#include "platform/list_box.h"
#include "platform/text_box.h"
#include "platform/placement.h"
#include "ui/common/dialog_kit.h"
#include "ui/dtmf_twotone/frm_dtmf.h"

namespace k26 {
namespace {

constexpr int kClientWidth = 9555;
constexpr int kClientHeight = 8040;

// Left: the frame with the code memories in one column.
constexpr TwipsPlace kFrame1{120, 120, 4335, 7200};
constexpr int kCodeBoxLeft = 720;  // inside the frame
constexpr int kCodeBoxWidth = 3375;
constexpr int kRowHeight = 300;
constexpr int kCodeRowTop = 300;
constexpr int kCodeRowPitch = 375;
constexpr TwipsPlace kSpecial{720, 6360, 2160, 375};
constexpr TwipsPlace kHint{720, 6810, 3375, 255};
constexpr TwipsPlace kOk{720, 7500, 1200, 375};
constexpr TwipsPlace kCancel{2400, 7500, 1200, 375};

// Right: the column of option lists (the own-ID box among them).
constexpr int kListLeft = 7080;
constexpr int kListWidth = 2280;
constexpr int kListHeight = 315;
constexpr int kRightLeft = 4680;  // the check box and the code boxes below it
constexpr int kRightWidth = 4680;
constexpr int kOptionTop = 180;
constexpr int kOptionPitch = 405;

// The row of each list (kListCount entries); -1 for a hidden list, which
// sits on the first row. Row 2 holds the own-ID box.
constexpr int kOwnIdRow = 2;
constexpr int kListRow[FrmDTMF::kListCount] = {-1, 0, 1, -1, -1, 3, 4, 5, 6, 7, 8, 9, 10};
constexpr int kCheckTop = kOptionTop + 11 * kOptionPitch + 30;
// PTT-ID begin and end, kill and stun: each box below its label.
constexpr int kLowerTop = 5040;
constexpr int kLowerPitch = 600;
constexpr int kLowerLabelHeight = 240;

int RowTop(int row) { return kOptionTop + (row < 0 ? 0 : row) * kOptionPitch; }

}  // namespace

void FrmDTMF::BuildControls() {
    setObjectName(QStringLiteral("FrmDTMF"));
    SetClientSizeTwips(kClientWidth, kClientHeight);

    Frame1 = NewControl<QGroupBox>(this, QStringLiteral("Frame1"), kFrame1);

    for (int i = 0; i < kDtmfCodeBoxCount; ++i) {
        const bool memory = i < static_cast<int>(kDtmfCodeMemoryCount);
        QWidget* parent = memory ? static_cast<QWidget*>(Frame1) : this;
        // The memories in the frame, each label left of its box; the other
        // codes each below its label.
        const int top = memory ? kCodeRowTop + i * kCodeRowPitch : kLowerTop + (i - kDtmfPttIdBotBox) * kLowerPitch;
        const TwipsPlace label = memory ? TwipsPlace{120, top + 30, 480, kRowHeight - 60}
                                        : TwipsPlace{kRightLeft, top, kRightWidth, kLowerLabelHeight};
        const TwipsPlace box = memory ? TwipsPlace{kCodeBoxLeft, top, kCodeBoxWidth, kRowHeight}
                                      : TwipsPlace{kRightLeft, top + kLowerLabelHeight, kRightWidth, kRowHeight};
        Label1[i] = NewControl<QLabel>(parent, QStringLiteral("Label1_%1").arg(i), label);
        Text2[i] = NewControl<TextBox>(parent, QStringLiteral("Text2_%1").arg(i), box);
        Text2[i]->SetFilter(CharFilter::DtmfDigits().UpperCase());
        Text2[i]->SetMaxLength(DtmfBoxMaxLength(i));
        Text2[i]->SetSelectAllOnFocus(true);
        Text2[i]->SetOnGotFocus([this, i] { Text2_GotFocus(i); });
    }
    Label2 = NewControl<QLabel>(Frame1, QStringLiteral("Label2"), kHint);
    CommandSpecial = NewControl<QPushButton>(Frame1, QStringLiteral("CommandSpecial"), kSpecial);
    connect(CommandSpecial, &QPushButton::clicked, this, [this] { CommandSpecial_Click(); });

    for (int i = 0; i < kListCount; ++i) {
        Label3[i] = NewControl<QLabel>(this, QStringLiteral("Label3_%1").arg(i),
                                       {kRightLeft, RowTop(i == kOwnIdLabel ? kOwnIdRow : kListRow[i]) + 45, 1200,
                                        kListHeight - 60});
        if (i == kUnusedList) continue;  // Label3(4) labels the own-ID box
        Combo1[i] = NewControl<ListBox>(this, QStringLiteral("Combo1_%1").arg(i),
                                        {kListLeft, RowTop(kListRow[i]), kListWidth, kListHeight});
        Combo1[i]->SetOnClick([this, i] { Combo1_Click(i); });
        if (kListRow[i] < 0) {
            Combo1[i]->hide();
            Label3[i]->hide();
        }
    }
    Text3 = NewControl<TextBox>(this, QStringLiteral("Text3"), {kListLeft, RowTop(kOwnIdRow), kListWidth, kListHeight});
    Text3->SetFilter(CharFilter::Digits());
    Text3->SetMaxLength(static_cast<int>(kDtmfOwnIdDigits));
    Text3->SetSelectAllOnFocus(true);
    Text3->SetOnLostFocus([this] { Text3_LostFocus(); });

    Check1 = NewControl<CheckBox>(this, QStringLiteral("Check1"), {kRightLeft, kCheckTop, kRightWidth, kRowHeight});

    const OkCancelButtons buttons =
        AddOkCancel(this, kOk, kCancel, [this] { CommandOK_Click(); }, [this] { CommandCancel_Click(); });
    CommandOK = buttons.OK;
    CommandCancel = buttons.Cancel;
    DisableAutoDefault(this);
    SetTabOrder();
}

void FrmDTMF::SetTabOrder() {
    // Down the code memories, the Special button, down the right column,
    // then OK and Cancel.
    QList<QWidget*> order;
    for (std::size_t k = 0; k < kDtmfCodeMemoryCount; ++k) order << Text2[k];
    order << CommandSpecial << Combo1[kAniOn] << Combo1[kSendTime] << Text3;
    for (int i = kSeparator; i <= kPauseTime; ++i) order << Combo1[i];
    order << Check1;
    for (int i = kDtmfPttIdBotBox; i < kDtmfCodeBoxCount; ++i) order << Text2[i];
    order << CommandOK << CommandCancel;
    for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
    Combo1[kMemoryList]->setFocusPolicy(Qt::NoFocus);
    Combo1[kPttIdMode]->setFocusPolicy(Qt::NoFocus);
}

}  // namespace k26
