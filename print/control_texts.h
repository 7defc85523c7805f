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
// The on/off text of a check box's state. A greyed box (2) has no on/off
// text and prints as its number.
inline std::string OnOffOf(const CheckBox* box) { return OnOffOrNumber(box ? box->Value() : 0); }

}  // namespace k26
