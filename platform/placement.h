#pragma once
// The one way a dialog builds a placed control: NewControl, a control of
// its designer name on its parent at its place in twips.
//
//   Check1 = NewControl<CheckBox>(this, QStringLiteral("Check1"), {4800, 2160, 2880, 330});
//
// A settings dialog declares its controls in a row table instead
// (ui/common/control_rows.h), which builds them the same way.
#include <QString>
#include <QWidget>

#include "platform/twips.h"

namespace k26 {

using TwipsPlace = TwipsRect;

void PlaceTwips(QWidget* widget, const TwipsPlace& place);

// A control of type W on `parent` with its designer name, placed at `place`
// when one is given (a control placed later, by a rule, gets none).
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

}  // namespace k26
