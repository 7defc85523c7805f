#pragma once
// Measuring a dialog as the user sees it: whether every caption and list
// item fits its control in the control's own font and the current style,
// and whether every control lies inside its parent without covering
// another one.
#include <QString>
#include <QStringList>

class QWidget;

namespace k26::test {

// One line per text that its control cuts: the control's name, the text,
// the pixels it needs and the pixels the control gives it. Looked at:
// labels (one line, or wrapped to their width), push buttons, check boxes,
// radio buttons and group boxes (their captions), drop-down lists (every
// item, as the closed list shows it), tab captions and the fixed cells of
// grids (the column heads). Controls hidden themselves are left out; a
// control inside a hidden frame or tab page still counts, as the user can
// bring that frame or page up.
QStringList TextMisfits(const QWidget* root);

// One line per control that does not lie wholly inside its parent, per
// label that covers a sibling control (frames and panels behind it aside)
// and per grid whose columns do not all fit it side by side. Hidden controls
// are left out.
QStringList PlacementFaults(const QWidget* root);

// The widget's object name, with its parents' names up to `root`.
QString ControlPath(const QWidget* widget, const QWidget* root);

}  // namespace k26::test
