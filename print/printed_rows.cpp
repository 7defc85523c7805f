/*
 * Prints a table of controls onto a report, one report row per printed line. Each item of a line
 * becomes a row item at its position, and its text is either the control's caption or its value.
 */
#include "print/printed_rows.h"

#include <vector>

#include "print/control_texts.h"
#include "print/report_frame.h"
#include "ui/common/control_rows.h"

namespace k26 {
namespace {

std::string CaptionOf(const QWidget* w) {
    if (const auto* label = qobject_cast<const QLabel*>(w)) return TextOf(label);
    if (const auto* button = qobject_cast<const QAbstractButton*>(w)) return TextOf(button);
    if (const auto* frame = qobject_cast<const QGroupBox*>(w)) return TextOf(frame);
    return {};
}

// A check box prints as on or off, and a list or line edit prints its text. Any other control
// falls back to its caption, which is empty for kinds that neither function handles.
std::string ValueOf(const QWidget* w) {
    if (const auto* check = qobject_cast<const CheckBox*>(w)) return OnOffOf(check);
    if (const auto* list = qobject_cast<const ListBox*>(w)) return TextOf(list);
    if (const auto* box = qobject_cast<const QLineEdit*>(w)) return TextOf(box);
    return CaptionOf(w);
}

}  // namespace

void PrintControlRows(ReportFrame& report, const ControlRows& rows, int first, int last) {
    for (const PrintedLine& line : rows.PrintedLines(first, last)) {
        std::vector<RowItem> items;
        for (const PrintedItem& item : line.Items)
            items.push_back({item.At, item.Caption ? CaptionOf(item.Control) : ValueOf(item.Control)});
        report.PrintRow(items);
    }
}

}  // namespace k26
