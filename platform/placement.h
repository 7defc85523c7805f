#pragma once
// A dialog's layout as a table: where each control of a control array sits,
// in twips, in the order of its indexes.
//
//   constexpr TwipsPlace kListPlaces[] = {{2280, 240, 2160, 330}, ...};
//   PlaceTable(Combo1, kListPlaces);
#include <cstddef>
#include <span>

#include <QString>
#include <QWidget>

#include "platform/twips.h"

class QWidget;

namespace k26 {

using TwipsPlace = TwipsRect;

void PlaceTwips(QWidget* widget, const TwipsPlace& place);

// A control of type W on `parent` with its designer name, placed at `place`
// when one is given.
template <class W>
W* NewControl(QWidget* parent, const QString& name) {
    auto* control = new W(parent);
    control->setObjectName(name);
    return control;
}
template <class W>
W* NewControl(QWidget* parent, const QString& name, const TwipsPlace& place) {
    W* control = NewControl<W>(parent, name);
    PlaceTwips(control, place);
    return control;
}

// Places widget i (of any container of widget pointers) at place i, for
// every index both have; a null widget is skipped. Returns how many widgets
// were placed.
template <class Widgets>
std::size_t PlaceTable(const Widgets& widgets, std::span<const TwipsPlace> places) {
    std::size_t placed = 0;
    std::size_t i = 0;
    for (auto* widget : widgets) {
        if (i >= places.size()) break;
        if (widget) {
            PlaceTwips(widget, places[i]);
            ++placed;
        }
        ++i;
    }
    return placed;
}

}  // namespace k26
