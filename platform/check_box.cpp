#include "platform/check_box.h"

#include <QSignalBlocker>

namespace k26 {

CheckBox::CheckBox(QWidget* parent) : CheckBox(QString(), parent) {}

CheckBox::CheckBox(const QString& caption, QWidget* parent) : QCheckBox(caption, parent) {
    setTristate(false);
    // `clicked` comes from the user only (mouse, Space), after the tick flipped.
    connect(this, &QAbstractButton::clicked, this, [this](bool) { RunClick(); });
}

void CheckBox::RunClick() {
    if (onClick_) onClick_();
}

void CheckBox::SetValue(int value) {
    {
        const QSignalBlocker block(this);
        setChecked(value == 1);
    }
    RunClick();
}

}  // namespace k26
