/*
 * Builds a dialog's controls from a table of rows, then carries values between those controls and
 * a record. Build makes each row's control, and its label if it has one, under the form or under a
 * named parent, hides hidden rows and attaches field text boxes to rows with a record text. Every
 * later call (Caption, Fill, ChainTabs, OnClick, the show and store helpers) walks the built
 * controls and finds them by the row's array name and index, so Build must come first. The built
 * controls point at rows of the table and the attached texts point at built controls, so the table
 * has to outlive the rows object.
 */
#include "ui/common/control_rows.h"

#include <QAbstractButton>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <map>

#include "core/texts/lang_text.h"
#include "core/texts/text_items.h"
#include "platform/check_box.h"
#include "platform/dialog.h"
#include "platform/list_box.h"
#include "platform/qt_text.h"
#include "platform/text_box.h"
#include "platform/twips.h"
#include "ui/common/dialog_kit.h"
#include "ui/common/form_language.h"

namespace k26 {
namespace {

// Every ControlKind has a case; the null return is reached only for a value outside the enum.
QWidget* NewControlOf(ControlKind kind, QWidget* parent, const QString& name, const TwipsPlace& place) {
    switch (kind) {
        case ControlKind::Label: return NewControl<QLabel>(parent, name, place);
        case ControlKind::List: return NewControl<ListBox>(parent, name, place);
        case ControlKind::Check: return NewControl<CheckBox>(parent, name, place);
        case ControlKind::Text: return NewControl<TextBox>(parent, name, place);
        case ControlKind::Frame: return NewControl<QGroupBox>(parent, name, place);
        case ControlKind::Panel: {
            auto* panel = NewControl<QFrame>(parent, name, place);
            panel->setFrameShape(QFrame::StyledPanel);
            return panel;
        }
        case ControlKind::Button: return NewButton(parent, name, place);
    }
    return nullptr;
}

// A row's caption, if it has one.
std::optional<QString> CaptionOf(const ControlRow& row) {
    // A caption id comes first, then a literal, then a callback; a row with id 0, no literal and
    // no callback has no caption.
    if (row.Caption) return LangText(row.Caption);
    if (row.Literal) return QString::fromUtf8(row.Literal);
    if (row.CaptionText) return Qs(row.CaptionText());
    return std::nullopt;
}

// A widget that is none of these three keeps whatever text it has.
void SetCaption(QWidget* w, const QString& caption) {
    if (auto* label = qobject_cast<QLabel*>(w)) label->setText(caption);
    else if (auto* button = qobject_cast<QAbstractButton*>(w)) button->setText(caption);
    else if (auto* frame = qobject_cast<QGroupBox*>(w)) frame->setTitle(caption);
}

// A captioned label sized to its caption, its right edge the gap left of
// its control, and level with the control's middle when the layout says so.
void PlaceLabel(QLabel* label, const QWidget* control, const LabelLayout& layout) {
    // Centring puts the label's top at control top plus half the height difference: a 24-pixel
    // control at y 100 with an 18-pixel label gives y 103.
    PlaceLabelLeftOf(label, control, layout.Gap);
    if (layout.Centre) label->move(label->x(), control->y() + (control->height() - label->height()) / 2);
}

}  // namespace

// The text is read when the caption is applied, not when the table is made.
std::function<std::string()> OptionCaption(int id) {
    return [id] { return GetOptionText(id); };
}

std::function<ListItems()> OptionItems(std::vector<int> ids) {
    return [ids = std::move(ids)] { return OptionTexts(ids); };
}

ListItems OptionTexts(const std::vector<int>& ids) {
    ListItems items;
    items.reserve(ids.size());
    for (int id : ids) items.push_back(GetOptionText(id));
    return items;
}

// A negative index gives the bare array name ("Check1"); otherwise the index follows an underscore
// ("Combo1_4").
QString ControlName::ObjectName() const {
    const QString array = QString::fromLatin1(Array ? Array : "");
    return Index < 0 ? array : QStringLiteral("%1_%2").arg(array).arg(Index);
}

// Leaving a row's In unset places it on the form. Otherwise its parent is looked up among the
// given parents and then among rows already built, so a frame row must come before the rows inside
// it.
void ControlRows::Build(Dialog* form, std::initializer_list<Parent> parents) {
    form_ = form;
    parents_.assign(parents.begin(), parents.end());
    const FormRow& f = table_.Form;
    if (f.Name) form->setObjectName(QString::fromLatin1(f.Name));
    // The client size is set only when both sides are positive.
    if (f.Width > 0 && f.Height > 0) form->SetClientSizeTwips(f.Width, f.Height);
    built_.clear();
    built_.reserve(table_.Rows.size());
    for (const ControlRow& row : table_.Rows) {
        QWidget* parent = row.In ? Get<QWidget>(row.In.Array, row.In.Index) : form;
        BuiltControl b;
        b.Row = &row;
        if (row.Label) {
            // The label starts beside the control by the row's layout, or the form's one. Caption
            // places it again later unless the row fixes its place.
            const LabelLayout& l = row.Labels.value_or(f.Labels);
            const TwipsPlace place = row.LabelPlace.value_or(l.StartBeside(row.Place));
            b.Label = NewControl<QLabel>(parent, row.Label.ObjectName(), place);
        }
        // A row's own factory makes the control, then it gets the row's name and place.
        if (row.Make) {
            b.Control = row.Make(parent);
            b.Control->setObjectName(row.Name.ObjectName());
            PlaceTwips(b.Control, row.Place);
        } else {
            b.Control = NewControlOf(row.Kind, parent, row.Name.ObjectName(), row.Place);
        }
        // Hidden controls stay built and findable, so their values are still shown and stored.
        if (row.Hidden) {
            b.Control->hide();
            if (b.Label) b.Label->hide();
        }
        built_.push_back(b);
    }
    AttachTexts();
}

void ControlRows::AttachTexts() {
    texts_.clear();
    for (std::size_t i = 0; i < built_.size(); ++i) {
        const BuiltControl& b = built_[i];
        const RecordText& text = b.Row->Text;
        // Rows without a record text, or with width 0, get no field box; showing and storing then
        // use the plain box text.
        if (!text || text.Width() == 0) continue;
        RowText t;
        t.Built = &b;
        // A row of Count boxes takes its own control and the next Count-1 built controls: Count 3
        // at row i uses i, i+1 and i+2. Any of them that is not a text box, or that runs past the
        // end, throws.
        if (b.Row->Boxes.Count > 1) {
            std::vector<TextBox*> boxes;
            for (std::size_t k = 0; k < b.Row->Boxes.Count; ++k) {
                auto* box = i + k < built_.size() ? qobject_cast<TextBox*>(built_[i + k].Control) : nullptr;
                if (!box) throw std::logic_error("a row of boxes without its text boxes");
                boxes.push_back(box);
            }
            t.Boxes = std::make_unique<FieldTextBoxes>();
            t.Boxes->Attach(std::move(boxes));
        } else {
            auto* box = qobject_cast<TextBox*>(b.Control);
            if (!box) throw std::logic_error("a text row without a text box");
            t.Box = std::make_unique<FieldTextBox>();
            t.Box->Attach(box);
        }
        texts_.push_back(std::move(t));
    }
}

const ControlRows::RowText* ControlRows::TextOf(const BuiltControl& b) const {
    for (const RowText& t : texts_)
        if (t.Built == &b) return &t;
    return nullptr;
}

// Only single-box rows qualify; a box that belongs to a group throws.
FieldTextBox& ControlRows::FieldBox(const QWidget* control) {
    for (RowText& t : texts_)
        if (t.Built->Control == control && t.Box) return *t.Box;
    throw std::logic_error("a control without a field text box of its own");
}

void ControlRows::ShowText(const BuiltControl& b, const std::string& text) const {
    const RowText* t = TextOf(b);
    const std::size_t width = b.Row->Text.Width();
    if (t && t->Boxes) {
        t->Boxes->Show(text, width, b.Row->Boxes.BlankShowsEmpty);
    } else if (t && t->Box) {
        t->Box->Show(text, width);
    } else if (auto* box = qobject_cast<TextBox*>(b.Control)) {
        box->SetText(QString::fromStdString(text));
    }
}

// A control that is not a text box stores an empty string.
std::string ControlRows::StoredText(const BuiltControl& b) const {
    const RowText* t = TextOf(b);
    if (t && t->Boxes) return t->Boxes->Bytes();
    if (t && t->Box) return t->Box->Bytes();
    const auto* box = qobject_cast<const TextBox*>(b.Control);
    return box ? box->Text().toStdString() : std::string();
}

// Given parents are searched before controls, and controls before labels; the first match wins,
// with the index compared exactly (-1 for unindexed names).
QWidget* ControlRows::Find(std::string_view array, int index) const {
    for (const Parent& p : parents_)
        if (p.Name.Is(array) && p.Name.Index == index) return p.Widget;
    for (const BuiltControl& b : built_) {
        if (b.Row->Name.Is(array) && b.Row->Name.Index == index) return b.Control;
        if (b.Label && b.Row->Label.Is(array) && b.Row->Label.Index == index) return b.Label;
    }
    return nullptr;
}

// Always throws; the name is formatted as the object name is.
void ControlRows::Missing(std::string_view array, int index) {
    std::string name(array);
    if (index >= 0) name += "_" + std::to_string(index);
    throw std::logic_error("the dialog has no control " + name + " of that kind");
}

const BuiltControl& ControlRows::Of(const QWidget* control) const {
    const auto it = std::find_if(built_.begin(), built_.end(),
                                 [control](const BuiltControl& b) { return b.Control == control; });
    if (it == built_.end()) throw std::logic_error("a control that no row of the dialog built");
    return *it;
}

// Each control of the array gets its own closure carrying its index, so one handler serves the
// whole array. Rows of other widget kinds are skipped, and finding none bound throws.
void ControlRows::OnClick(std::string_view array, std::function<void(int)> handler) const {
    bool any = false;
    for (const BuiltControl& b : built_) {
        if (!b.Row->Name.Is(array)) continue;
        const int index = b.Row->Name.Index;
        auto click = [handler, index] { handler(index); };
        if (auto* list = qobject_cast<ListBox*>(b.Control)) list->SetOnClick(click);
        else if (auto* check = qobject_cast<CheckBox*>(b.Control)) check->SetOnClick(click);
        else if (auto* button = qobject_cast<QPushButton*>(b.Control))
            QObject::connect(button, &QPushButton::clicked, button, click);
        else continue;
        any = true;
    }
    if (!any) Missing(array, -1);
}

// Only rows with a positive Tab join the chain. The stable sort keeps table order for equal
// numbers, and the extra widgets follow in the order given: FrmScan's 15 rows, then OK, then
// Cancel.
void ControlRows::ChainTabs(std::initializer_list<QWidget*> after) const {
    std::vector<const BuiltControl*> order;
    for (const BuiltControl& b : built_)
        if (b.Row->Tab > 0) order.push_back(&b);
    std::stable_sort(order.begin(), order.end(),
                     [](const BuiltControl* a, const BuiltControl* b) { return a->Row->Tab < b->Row->Tab; });
    std::vector<QWidget*> chain;
    for (const BuiltControl* b : order) chain.push_back(b->Control);
    chain.insert(chain.end(), after.begin(), after.end());
    for (std::size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}

// A row with a label gets its caption on the label, otherwise on the control itself.
void ControlRows::Caption() const {
    const FormRow& f = table_.Form;
    if (f.Caption) form_->setWindowTitle(LangText(f.Caption));
    else if (f.CaptionText) form_->setWindowTitle(Qs(f.CaptionText()));
    for (const BuiltControl& b : built_) {
        const std::optional<QString> caption = CaptionOf(*b.Row);
        if (!caption) continue;
        SetCaption(b.Label ? static_cast<QWidget*>(b.Label) : b.Control, *caption);
        // Label placement follows the caption, because the label is sized to its text.
        if (b.Label && !b.Row->LabelPlace) PlaceLabel(b.Label, b.Control, b.Row->Labels.value_or(f.Labels));
    }

    // Label rows beside a control of their own choosing.
    for (const BuiltControl& b : built_)
        if (auto* label = qobject_cast<QLabel*>(b.Control); label && b.Row->Beside && CaptionOf(*b.Row))
            PlaceLabel(label, Get<QWidget>(b.Row->Beside.Array, b.Row->Beside.Index), b.Row->Labels.value_or(f.Labels));
    // Runs after the rows, on the form's OK and Cancel buttons.
    SetOkCancelCaptions(form_);
}

// Item ids win over an items callback; a list with neither, like the revert list, is left for
// dialog code to fill.
void ControlRows::Fill() const {
    for (const BuiltControl& b : built_) {
        auto* list = qobject_cast<ListBox*>(b.Control);
        if (!list) continue;
        if (!b.Row->ItemIds.empty()) {
            list->SetItems(TextItems(b.Row->ItemIds));
        } else if (b.Row->Items) {
            list->SetItems(b.Row->Items());
        }
    }
}

// A registered show replaces the default one for that control; Show uses the first registration it
// finds.
void ControlRows::OnShow(const QWidget* control, std::function<void(int)> show) {
    Of(control);  // throws for a control no row built
    shows_.emplace_back(control, std::move(show));
}

// Setting a list index here runs the list's click handling, as a user's pick would.
void ControlRows::Show(const BuiltControl& b, int value) const {
    for (const auto& [control, show] : shows_) {
        if (control == b.Control) {
            show(value);
            return;
        }
    }
    if (auto* list = qobject_cast<ListBox*>(b.Control)) {
        const int index = ShownItem(b.Row->Value, value, FromQt(list->Items()));
        // An empty list under the usual rule stays as it is, and runs nothing.
        if (index >= 0 || !b.Row->Value.NoItemShowsFirst) list->SetListIndex(index);
    } else if (auto* check = qobject_cast<CheckBox*>(b.Control)) {
        check->SetValue(value);
    }
}

bool ControlRows::Stores(const BuiltControl& b) const {
    // Rows without a field, or only for showing, never write the record; nor does an unselected
    // list whose rule keeps the stored value.
    if (!b.Row->Field || b.Row->ShowOnly) return false;
    const auto* list = qobject_cast<const ListBox*>(b.Control);
    return !(list && list->ListIndex() < 0 && b.Row->Value.NoItemKeeps);
}

// Lists convert their position and text by the row's value rule; checks give their value; any
// other widget gives 0.
int ControlRows::Value(const BuiltControl& b) const {
    if (auto* list = qobject_cast<ListBox*>(b.Control))
        return StoredValue(b.Row->Value, list->ListIndex(), list->Text().toStdString());
    if (auto* check = qobject_cast<CheckBox*>(b.Control)) return check->Value();
    return 0;
}

// Lines from first to last inclusive, leaving out any line number of 0 or below. The map orders
// the lines by number, while items within a line keep table order. The label, or the control when
// the row has no label, gives the caption item, marked true.
std::vector<PrintedLine> ControlRows::PrintedLines(int first, int last) const {
    std::map<int, PrintedLine> lines;
    for (const BuiltControl& b : built_) {
        const RowPrint& p = b.Row->Print;
        if (p.Line < first || p.Line > last || p.Line <= 0) continue;
        PrintedLine& line = lines[p.Line];
        line.Line = p.Line;
        const QWidget* caption = b.Label ? static_cast<QWidget*>(b.Label) : b.Control;
        if (p.LabelAt >= 0) line.Items.push_back({p.LabelAt, caption, true});
        if (p.ValueAt >= 0) line.Items.push_back({p.ValueAt, b.Control, false});
    }
    std::vector<PrintedLine> out;
    for (auto& [n, line] : lines) out.push_back(std::move(line));
    return out;
}

}  // namespace k26
