/*
 * Places a widget at a rectangle in twips; a null widget is skipped.
 */
#include "platform/placement.h"

namespace k26 {

void PlaceTwips(QWidget* widget, const TwipsPlace& place) {
    if (widget) SetGeometryTwips(widget, place.Left, place.Top, place.Width, place.Height);
}

}  // namespace k26
