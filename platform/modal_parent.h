#pragma once
// The window that message boxes, file dialogs and modal shows open over.
class QWidget;

namespace k26 {

// The active modal dialog, else the active window (nullptr when there is
// none).
QWidget* ModalParent();

}  // namespace k26
