#include "ui/common/field_text_box.h"

#include "core/texts/code_page.h"
#include "platform/qt_text.h"
#include "platform/text_box.h"

namespace k26 {

void FieldTextBox::Attach(TextBox* box) {
    box_ = box;
    box_->SetAcceptor([this](const QString& proposed) { return !shown_ || field_.Fits(proposed.toStdString()); });
}

void FieldTextBox::Show(std::string_view bytes, std::size_t width) {
    field_ = FieldText(bytes, width, UiCodePage());
    shown_ = true;
    box_->SetText(Qs(field_.Shown()));
}

void FieldTextBox::SetBytes(std::string_view bytes) {
    const QString text = Qs(DecodeCodePage(bytes, field_.Page()));
    if (box_->Text() != text) box_->SetText(text);
}

std::string FieldTextBox::Bytes() const { return field_.Store(box_->Text().toStdString()); }

bool FieldTextBox::Edited() const { return box_->Text().toStdString() != field_.Shown(); }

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
        // The boxes together hold the field: input that would make it longer
        // is refused, never cut in half.
        box->SetAcceptor([this, k](const QString& proposed) { return !shown_ || field_.Fits(Texts(k, proposed)); });
    }
}

void FieldTextBoxes::Show(std::string_view bytes, std::size_t width, bool blankShowsEmpty) {
    field_ = BoxedFieldText(bytes, width, UiCodePage(), blankShowsEmpty);
    shown_ = true;
    for (std::size_t k = 0; k < boxes_.size(); ++k)
        boxes_[k]->SetText(k < field_.Count() ? Qs(field_.Box(k).Shown()) : QString());
}

std::vector<std::string> FieldTextBoxes::Texts(std::size_t replaced, const QString& text) const {
    std::vector<std::string> texts;
    texts.reserve(boxes_.size());
    for (std::size_t k = 0; k < boxes_.size(); ++k)
        texts.push_back((k == replaced ? text : boxes_[k]->Text()).toStdString());
    return texts;
}

}  // namespace k26
