#pragma once
// Texts from the window-less code (UTF-8) as Qt shows them.
#include <QString>
#include <QStringList>
#include <string>

#include "core/helpers/list_helpers.h"

namespace k26 {

inline QString Qs(const std::string& utf8) { return QString::fromStdString(utf8); }

// The items of a list built by the window-less code, in their order.
QStringList ToQt(const ListItems& items);
// The other way: a list's items as the window-less code reads them.
ListItems FromQt(const QStringList& items);

}  // namespace k26
