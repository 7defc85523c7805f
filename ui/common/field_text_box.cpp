#include "ui/common/field_text_box.h"

#include "core/texts/code_page.h"
#include "platform/qt_text.h"
#include "platform/text_box.h"

namespace k26 {
namespace {

// The field follows its box after every change: by the edit the box made;
// else (an undo or redo, which names no edit) back to its latest state
// that showed the box's text; else (text from code) by the text. The box
// then shows what the field stores.
template <typename Field>
void Follow(TextBox* box, Field field, const std::optional<TextEdit>& edit) {
    const std::string text = box->Text().toStdString();
    if (text == field.Shown()) return;
    const bool taken = (edit && ApplyEdit(field.Shown(), *edit) == text && field.Apply(*edit)) || field.Recall(text);
    if (!taken) field.Follow(text);
    if (text != field.Shown()) box->SetText(Qs(field.Shown()));
}

// One box of a row as a field of its own.
struct BoxOfRow {
    BoxedFieldText& row;
    std::size_t k;
    const std::string& Shown() const { return row.Box(k).Shown(); }
    bool Apply(const TextEdit& e) const { return row.Apply(k, e); }
    bool Recall(std::string_view text) const { return row.Recall(k, text); }
    void Follow(std::string_view text) const { row.Follow(k, text); }
};

struct WholeField {
    FieldText& field;
    const std::string& Shown() const { return field.Shown(); }
    bool Apply(const TextEdit& e) const { return field.Apply(e); }
    bool Recall(std::string_view text) const { return field.Recall(text); }
    void Follow(std::string_view text) const { field.Follow(text); }
};

}  // namespace

void FieldTextBox::Attach(TextBox* box) {
    box_ = box;
    box_->SetAcceptor([this](const QString&, const TextEdit& edit) { return !shown_ || field_.Accepts(edit); });
    box_->SetOnEdit([this](const std::optional<TextEdit>& edit) {
        if (shown_) Follow(box_, WholeField{field_}, edit);
    });
}

void FieldTextBox::Show(std::string_view bytes, std::size_t width) {
    field_ = FieldText(bytes, width, UiCodePage());
    shown_ = true;
    box_->SetText(Qs(field_.Shown()));
}

void FieldTextBox::SetBytes(std::string_view bytes) {
    field_.SetBytes(bytes);
    const QString text = Qs(field_.Shown());
    if (box_->Text() != text) box_->SetText(text);
}

std::string FieldTextBox::Bytes() const { return field_.Bytes(); }

bool FieldTextBox::Edited() const { return field_.Edited(); }

void FieldTextBoxes::Attach(std::vector<TextBox*> boxes) {
    boxes_ = std::move(boxes);
    for (std::size_t k = 0; k < boxes_.size(); ++k) {
        TextBox* box = boxes_[k];
        box->SetMaxLength(1);
        // On to the next box after each character; the last one keeps the
        // focus, so a further character never lands in the control after
        // the row.
        box->SetTabAfterChar(k + 1 < boxes_.size());
        box->SetSelectAllOnFocus(true);
        // The boxes together hold the field: input that would make it longer,
        // or run into a neighbour's bytes, is refused, never cut in half.
        box->SetAcceptor([this, k](const QString&, const TextEdit& edit) { return !shown_ || field_.Accepts(k, edit); });
        box->SetOnEdit([this, k, box](const std::optional<TextEdit>& edit) {
            if (shown_ && k < field_.Count()) Follow(box, BoxOfRow{field_, k}, edit);
        });
    }
}

void FieldTextBoxes::Show(std::string_view bytes, std::size_t width, bool blankShowsEmpty) {
    field_ = BoxedFieldText(bytes, width, UiCodePage(), blankShowsEmpty);
    shown_ = true;
    for (std::size_t k = 0; k < boxes_.size(); ++k)
        boxes_[k]->SetText(k < field_.Count() ? Qs(field_.Box(k).Shown()) : QString());
}

}  // namespace k26
