/*
 * Converts list items between UTF-8 std::string lists and QStringList, keeping their order.
 */
#include "platform/qt_text.h"

namespace k26 {

QStringList ToQt(const ListItems& items) {
    QStringList out;
    // Reserves the full count up front, so the loop never reallocates.
    out.reserve(static_cast<qsizetype>(items.size()));
    for (const std::string& s : items) out.push_back(Qs(s));
    return out;
}

ListItems FromQt(const QStringList& items) {
    ListItems out;
    out.reserve(static_cast<std::size_t>(items.size()));
    for (const QString& s : items) out.push_back(s.toStdString());
    return out;
}

}  // namespace k26
