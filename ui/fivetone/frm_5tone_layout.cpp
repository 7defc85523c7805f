// The controls of the 5-tone settings dialog: the row table's, then OK,
// Cancel and the code list's in-grid editors.
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/fivetone/five_tone_standards.h"
#include "platform/char_filter.h"
#include "platform/check_box.h"
#include "platform/flex_grid.h"
#include "platform/grid_cell_editor.h"
#include "platform/list_box.h"
#include "platform/placement.h"
#include "platform/qt_text.h"
#include "platform/text_box.h"
#include "platform/twips.h"
#include "ui/common/dialog_kit.h"
#include "ui/fivetone/frm_5tone.h"

namespace k26 {
namespace {

constexpr TwipsPlace kOkPlace = {11880, 9360, 1320, 420};
constexpr TwipsPlace kCancelPlace = {13440, 9360, 1320, 420};

// A box of hex digits, typed letters in upper case.
void TakeHexDigits(TextBox* t, int maxLength) {
    t->SetFilter(CharFilter::HexDigits().UpperCase());
    t->SetMaxLength(maxLength);
    t->SetSelectAllOnFocus(true);
}

// The characters of a code-list entry's code at most.
constexpr int kCodeChars = 40;

// The pixels of the widest code an entry holds: every character the widest
// hexadecimal digit of the widget's font. Rounded up, as a text is cut once
// its exact width is beyond the room.
int WidestCodePixels(const QWidget& widget) {
    const QFontMetricsF fm(widget.font(), &widget);
    qreal widest = 0;
    for (const QChar digit : QStringLiteral("0123456789ABCDEF"))
        widest = std::max(widest, fm.horizontalAdvance(QString(kCodeChars, digit)));
    return static_cast<int>(std::ceil(widest));
}

}  // namespace

void Frm5Tone::BuildControls() {
    rows_.Build(this);
    rows_.Bind("Label1", Label1);
    rows_.Bind("Combo1", Combo1, {0});  // Label1(0) is the Self ID's
    Text2 = rows_.Get<TextBox>("Text2");
    Check1 = rows_.Get<CheckBox>("Check1");
    Frame2 = rows_.Get<QGroupBox>("Frame2");
    rows_.Bind("Frame1", Frame1);
    rows_.Bind("Label2", Label2);
    rows_.Bind("Text4", Text4);
    rows_.Bind("Combo4", Combo4);
    rows_.Bind("Combo5", Combo5);
    Command1 = rows_.Get<QPushButton>("Command1");
    Command2 = rows_.Get<QPushButton>("Command2");
    Command3 = rows_.Get<QPushButton>("Command3");
    Command4 = rows_.Get<QPushButton>("Command4");
    MSHFlexGrid1 = rows_.Get<FlexGrid>("MSHFlexGrid1");
    Text1 = rows_.Get<QPlainTextEdit>("Text1");
    Label3 = rows_.Get<QLabel>("Label3");
    Combo6 = rows_.Get<ListBox>("Combo6");
    Frame3 = rows_.Get<QGroupBox>("Frame3");
    rows_.Bind("Label4", Label4);
    rows_.Bind("Combo7", Combo7);
    Text5 = rows_.Get<TextBox>("Text5");
    Text7 = rows_.Get<TextBox>("Text7");
    SetUpTextBoxes();

    const OkCancelButtons buttons = AddOkCancel(this, kOkPlace, kCancelPlace, [this] { CommandOK_Click(); },
                                                [this] { CommandCancel_Click(); });
    CommandOK = buttons.OK;
    CommandCancel = buttons.Cancel;

    BuildGridEditors();
    DisableAutoDefault(this);
}

void Frm5Tone::SetUpTextBoxes() {
    Text2->SetFilter(CharFilter::Digits());
    Text2->SetMaxLength(5);
    Text2->SetSelectAllOnFocus(true);
    for (TextBox* box : Text4) TakeHexDigits(box, 24);
    TakeHexDigits(Text5, 12);
    // Codes 0 to 127 only, and the clipboard keys work here.
    Text7->SetFilter(CharFilter::PrintableAscii());
    Text7->SetMaxLength(7);
    Text7->SetRefuseClipboardKeys(false);
    Text7->SetSelectAllOnFocus(true);
}

void Frm5Tone::BuildGridEditors() {
    Text3 = NewControl<TextBox>(this, QStringLiteral("Text3"));
    TakeHexDigits(Text3, 40);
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

// The widest code shows whole in its cell and in the cell's editor, in the
// dialog's font. The column takes the room from the description box beside
// the grid, which moves right and keeps what its widest line needs; should
// that leave too little, the column takes what there is and a cut code ends
// in "…".
void Frm5Tone::FitCodeColumn() {
    FlexGrid* g = MSHFlexGrid1;
    const int code = WidestCodePixels(*g);
    const int needed = std::max(code + g->CellTextChrome(), Text3->WidthForText(code));
    const int designed = TwipsToPixelsX(CodeListColumns()[kColCode].Width);
    const int now = TwipsToPixelsX(g->ColWidth(kColCode));
    // What the box can give, counting what it has given already.
    const int room = Text1->width() + (now - designed) - DescriptionWidthNeeded();
    const int width = designed + std::clamp(needed - designed, 0, std::max(0, room));
    g->SetColWidth(kColCode, PixelsToTwipsXAtLeast(width));
    const int gain = TwipsToPixelsX(g->ColWidth(kColCode)) - now;
    if (gain == 0) return;
    g->resize(g->width() + gain, g->height());
    Text1->setGeometry(Text1->x() + gain, Text1->y(), Text1->width() - gain, Text1->height());
}

int Frm5Tone::DescriptionWidthNeeded() const {
    // Every standard of the lists and the two that only a description
    // reaches: EIA, and the user-defined one, which any other name gives.
    std::vector<std::string> names = FiveToneStandardNames();
    names.push_back("EIA");
    names.push_back({});
    const QFontMetricsF fm(Text1->font(), Text1);
    qreal widest = 0;
    for (const std::string& name : names) {
        for (const QString& line : AsShown(DescriptionOf(Qs(name))).split(QLatin1Char('\n')))
            widest = std::max(widest, fm.horizontalAdvance(line));
    }
    // The document's margins on both sides, the box's frame and room for a
    // scroll bar.
    const int margins = 2 * static_cast<int>(std::ceil(Text1->document()->documentMargin())) + 2 * Text1->frameWidth();
    return static_cast<int>(std::ceil(widest)) + margins +
           Text1->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, Text1);
}

}  // namespace k26
