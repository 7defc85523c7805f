#pragma once
// A column of lists with a label left of each, as the scan and option
// dialogs lay them out: objects "Label1_i" and "Combo1_i", the label at 120
// twips beside its list, hidden pairs hidden, each list's pick handed on
// with its index.
#include <QLabel>
#include <QString>
#include <array>
#include <cstddef>
#include <functional>

#include "platform/list_box.h"
#include "platform/placement.h"
#include "platform/twips.h"

namespace k26 {

template <std::size_t N>
void BuildLabelledLists(QWidget* form, std::array<QLabel*, N>& labels, std::array<ListBox*, N>& lists,
                        const TwipsPlace (&places)[N], int listHeight, const std::function<bool(int)>& hidden,
                        const std::function<void(int)>& onClick) {
    for (int i = 0; i < static_cast<int>(N); ++i) {
        const auto k = static_cast<std::size_t>(i);
        labels[k] = new QLabel(form);
        labels[k]->setObjectName(QStringLiteral("Label1_%1").arg(i));
        lists[k] = new ListBox(form);
        lists[k]->setObjectName(QStringLiteral("Combo1_%1").arg(i));
        SetGeometryTwips(labels[k], 120, places[k].Top + 30, 1200, listHeight - 60);
        if (hidden(i)) {
            lists[k]->hide();
            labels[k]->hide();
        }
        lists[k]->SetOnClick([onClick, i] { onClick(i); });
    }
    PlaceTable(lists, places);
}

}  // namespace k26
