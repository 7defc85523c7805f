#pragma once
// Reading the texts of a hidden dialog's controls for the report.
#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <string>

#include "core/print/print_texts.h"
#include "platform/check_box.h"
#include "platform/list_box.h"

namespace k26 {

inline std::string TextOf(const QLabel* label) { return label ? label->text().toStdString() : std::string(); }
inline std::string TextOf(const QAbstractButton* button) {
    return button ? button->text().toStdString() : std::string();
}
inline std::string TextOf(const QGroupBox* frame) { return frame ? frame->title().toStdString() : std::string(); }
inline std::string TextOf(const ListBox* list) { return list ? list->Text().toStdString() : std::string(); }
inline std::string TextOf(const QLineEdit* box) { return box ? box->text().toStdString() : std::string(); }
inline std::string FormCaption(const QWidget* form) { return form->windowTitle().toStdString(); }
// The on/off text of a check box's state. A greyed box stands for a stored
// 2, which has no on/off text and prints as its number.
inline int PrintedState(const CheckBox* box) {
    if (!box) return 0;
    return box->checkState() == Qt::PartiallyChecked ? 2 : box->Value();
}
inline std::string OnOffOf(const CheckBox* box) { return OnOffOrNumber(PrintedState(box)); }

}  // namespace k26
