/*
 * Turns left-button mouse events on the handle into its three callbacks, each called only if set.
 * A move reports only while the left button is held, its x rounded to whole pixels and then
 * converted to twips.
 */
#include "ui/main/splitter_handle.h"

#include <QMouseEvent>

#include "platform/twips.h"

namespace k26 {

SplitterHandle::SplitterHandle(QWidget* parent) : QWidget(parent) {
    setCursor(Qt::SizeHorCursor);
    setAttribute(Qt::WA_NoSystemBackground);
}

void SplitterHandle::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    if (OnMouseDown) OnMouseDown();
}

void SplitterHandle::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton)) return;
    if (OnMouseMove) OnMouseMove(PixelsToTwipsX(qRound(event->position().x())));
}

void SplitterHandle::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    if (OnMouseUp) OnMouseUp();
}

}  // namespace k26
