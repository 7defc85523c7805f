/*
 * Finds the window a new modal box opens over: the active modal dialog, else the active window.
 */
#include "platform/modal_parent.h"

#include <QApplication>
#include <QWidget>

namespace k26 {

QWidget* ModalParent() {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return QApplication::activeWindow();
}

}  // namespace k26
