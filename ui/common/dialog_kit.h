#pragma once
// The scaffolding every dialog shares.
#include <QString>
#include <functional>

#include "platform/placement.h"

class QPushButton;
class QWidget;

namespace k26 {

struct OkCancelButtons {
    QPushButton* OK = nullptr;
    QPushButton* Cancel = nullptr;
};

// A button of that designer name at its place that Enter never presses:
// neither default nor auto-default (Enter moves the focus).
QPushButton* NewButton(QWidget* parent, const QString& name, const TwipsPlace& place);

// Builds the dialog's OK and Cancel buttons (objects "CommandOK" and
// "CommandCancel") at their places in `form`, captioned with texts 101 and
// 102, neither default nor auto-default (Enter moves the focus), and
// connected to the handlers (an empty handler connects nothing).
OkCancelButtons AddOkCancel(QWidget* form, const TwipsPlace& okPlace, const TwipsPlace& cancelPlace,
                            std::function<void()> onOK, std::function<void()> onCancel);

}  // namespace k26
