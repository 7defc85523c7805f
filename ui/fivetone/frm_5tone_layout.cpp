// The controls of the 5-tone settings dialog and where they sit (twips).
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

// At most 1000 pixels wide at 96 DPI, so that the dialog and its frame fit
// a 1024-pixel screen.
constexpr int kFormWidth = 15000;
constexpr int kFormHeight = 9960;
constexpr int kListHeight = 330;

// Text2 and Combo1(1) to Combo1(12), in two columns of the own settings.
constexpr int kColumnA = 2400;
constexpr int kColumnB = 6000;
constexpr int RowTop(int i) { return 180 + 420 * i; }
constexpr TwipsPlace kCombo1Places[Frm5Tone::kCombo1Count] = {
    {kColumnA, RowTop(0), 1440, kListHeight},  // Text2
    // The standard list: wide enough for "EURO SIGNAL".
    {kColumnA, RowTop(1), 1650, kListHeight},  {kColumnA, RowTop(2), 1440, kListHeight},
    {kColumnA, RowTop(3), 1440, kListHeight},  {kColumnA, RowTop(4), 1440, kListHeight},
    {kColumnA, RowTop(5), 1440, kListHeight},  {kColumnB, RowTop(0), 1200, kListHeight},
    {kColumnB, RowTop(1), 1200, kListHeight},  {kColumnB, RowTop(2), 1200, kListHeight},
    {kColumnB, RowTop(3), 1200, kListHeight},  {kColumnB, RowTop(4), 1200, kListHeight},
    {kColumnB, RowTop(5), 1200, kListHeight},  {kColumnB, RowTop(6), 1200, kListHeight},
};

// The PTT-ID frames and their controls (inside the frame).
constexpr TwipsPlace kFrame1Places[2] = {{7440, 60, 5520, 1320}, {7440, 1440, 5520, 1320}};
constexpr TwipsPlace kText4Place = {840, 300, 3240, kListHeight};
constexpr TwipsPlace kSpecialInFrame = {4200, 270, 1200, 390};
constexpr TwipsPlace kCombo4Place = {840, 780, 1800, kListHeight};
constexpr TwipsPlace kCombo5Place = {2760, 780, 960, kListHeight};

constexpr TwipsPlace kGridPlace = {120, 3060, 10830, 5040};
constexpr TwipsPlace kText1Place = {11130, 3060, 3750, 5040};

// The information code: its number beside the frame, the frame below the grid.
constexpr TwipsPlace kCombo6Place = {1200, 8460, 780, kListHeight};
constexpr TwipsPlace kFrame3Place = {2160, 8220, 10860, 840};
constexpr TwipsPlace kInfoPlaces[4] = {
    {1680, 330, 1800, kListHeight},  // Combo7(0)
    {5340, 330, 1350, kListHeight},  // Combo7(1)
    {7380, 330, 1440, kListHeight},  // Text5
    {9660, 330, 1020, kListHeight},  // Text7
};

constexpr TwipsPlace kCommand1Place = {13200, 8460, 1200, 390};
constexpr TwipsPlace kCommand4Place = {14520, 8460, 1200, 390};
constexpr TwipsPlace kOkPlace = {11880, 9360, 1320, 420};
constexpr TwipsPlace kCancelPlace = {13440, 9360, 1320, 420};

// A box of hex digits, typed letters in upper case.
TextBox* NewHexBox(QWidget* parent, const QString& name, int maxLength) {
    auto* t = NewControl<TextBox>(parent, name);
    t->SetFilter(CharFilter::HexDigits().UpperCase());
    t->SetMaxLength(maxLength);
    t->SetSelectAllOnFocus(true);
    return t;
}

}  // namespace

void Frm5Tone::BuildControls() {
    setObjectName(QStringLiteral("Frm5Tone"));
    SetClientSizeTwips(kFormWidth, kFormHeight);

    Frame2 = NewControl<QGroupBox>(this, QStringLiteral("Frame2"), {60, 0, 7260, 3000});

    for (int i = 0; i < kCombo1Count; ++i) {
        Label1[i] = NewControl<QLabel>(this, QStringLiteral("Label1_%1").arg(i));
        PlaceTwips(Label1[i], {120, kCombo1Places[i].Top + 30, 1200, kListHeight - 60});
        if (i == kSelfIdLabel) continue;
        Combo1[i] = NewControl<ListBox>(this, QStringLiteral("Combo1_%1").arg(i));
        PlaceTwips(Combo1[i], kCombo1Places[i]);
    }
    Combo1[kFirstCodeDelay]->hide();
    Label1[kFirstCodeDelay]->hide();

    Text2 = NewControl<TextBox>(this, QStringLiteral("Text2"));
    Text2->SetFilter(CharFilter::Digits());
    Text2->SetMaxLength(5);
    Text2->SetSelectAllOnFocus(true);
    PlaceTwips(Text2, kCombo1Places[0]);

    Check1 = NewControl<CheckBox>(this, QStringLiteral("Check1"), {kColumnA, RowTop(6), 2400, kListHeight});

    for (int i = 0; i < 2; ++i) {
        Frame1[i] = NewControl<QGroupBox>(this, QStringLiteral("Frame1_%1").arg(i), kFrame1Places[i]);
        Label2[i] = NewControl<QLabel>(Frame1[i], QStringLiteral("Label2_%1").arg(i));
        PlaceTwips(Label2[i], {120, kText4Place.Top + 30, 600, kListHeight - 60});
        Text4[i] = NewHexBox(Frame1[i], QStringLiteral("Text4_%1").arg(i), 24);
        PlaceTwips(Text4[i], kText4Place);
        Combo4[i] = NewControl<ListBox>(Frame1[i], QStringLiteral("Combo4_%1").arg(i));
        PlaceTwips(Combo4[i], kCombo4Place);
        Combo5[i] = NewControl<ListBox>(Frame1[i], QStringLiteral("Combo5_%1").arg(i));
        PlaceTwips(Combo5[i], kCombo5Place);
    }
    Command2 = NewControl<QPushButton>(Frame1[0], QStringLiteral("Command2"), kSpecialInFrame);
    Command3 = NewControl<QPushButton>(Frame1[1], QStringLiteral("Command3"), kSpecialInFrame);

    MSHFlexGrid1 = NewControl<FlexGrid>(this, QStringLiteral("MSHFlexGrid1"));
    MSHFlexGrid1->SetRows(kGridRows);
    MSHFlexGrid1->SetCols(kGridCols);
    MSHFlexGrid1->SetFixedRows(1);
    MSHFlexGrid1->SetFixedCols(2);
    PlaceTwips(MSHFlexGrid1, kGridPlace);

    Text1 = NewControl<QPlainTextEdit>(this, QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    PlaceTwips(Text1, kText1Place);

    Label3 = NewControl<QLabel>(this, QStringLiteral("Label3"));
    PlaceTwips(Label3, {120, kCombo6Place.Top + 30, 900, kListHeight - 60});
    Combo6 = NewControl<ListBox>(this, QStringLiteral("Combo6"));
    PlaceTwips(Combo6, kCombo6Place);
    Frame3 = NewControl<QGroupBox>(this, QStringLiteral("Frame3"), kFrame3Place);
    for (int i = 0; i < 4; ++i) {
        Label4[i] = NewControl<QLabel>(Frame3, QStringLiteral("Label4_%1").arg(i));
        PlaceTwips(Label4[i], {120, kInfoPlaces[i].Top + 30, 900, kListHeight - 60});
    }
    for (int i = 0; i < 2; ++i) {
        Combo7[i] = NewControl<ListBox>(Frame3, QStringLiteral("Combo7_%1").arg(i));
        PlaceTwips(Combo7[i], kInfoPlaces[i]);
    }
    Text5 = NewHexBox(Frame3, QStringLiteral("Text5"), 12);
    PlaceTwips(Text5, kInfoPlaces[2]);
    Text7 = NewControl<TextBox>(Frame3, QStringLiteral("Text7"));
    // Codes 0 to 127 only, and the clipboard keys work here.
    Text7->SetFilter(CharFilter::PrintableAscii());
    Text7->SetMaxLength(7);
    Text7->SetRefuseClipboardKeys(false);
    Text7->SetSelectAllOnFocus(true);
    PlaceTwips(Text7, kInfoPlaces[3]);

    Command1 = NewControl<QPushButton>(this, QStringLiteral("Command1"), kCommand1Place);
    Command4 = NewControl<QPushButton>(this, QStringLiteral("Command4"), kCommand4Place);
    Command4->hide();

    const OkCancelButtons buttons = AddOkCancel(this, kOkPlace, kCancelPlace, [this] { CommandOK_Click(); },
                                                [this] { CommandCancel_Click(); });
    CommandOK = buttons.OK;
    CommandCancel = buttons.Cancel;

    BuildGridEditors();
    DisableAutoDefault(this);
}

void Frm5Tone::BuildGridEditors() {
    Text3 = NewHexBox(this, QStringLiteral("Text3"), 40);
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
