/*
 * Wraps QComboBox so its click handler runs once per user pick or code selection and never for
 * filling or removing items. User picks arrive through Qt's activated signal; code selections set
 * the index under a signal blocker and then call the handler directly. Item changes also run under
 * a blocker and then put back the earlier selection, shifted to follow its item, undoing Qt's own
 * reselection. The free Combo helpers apply the dialogs' fall-back-to-item-0 lookups to any
 * QComboBox.
 */
#include "platform/list_box.h"

#include <QSignalBlocker>

#include "platform/qt_text.h"

namespace k26 {

ListBox::ListBox(QWidget* parent) : QComboBox(parent) {
    // Not editable, so the list shows one of its items or, with no selection, nothing.
    setEditable(false);
    // `activated` is Qt's signal for a pick by the user (mouse, keyboard,
    // wheel, type-ahead), sent also when the same item is picked again.
    connect(this, &QComboBox::activated, this, [this](int) { RunClick(); });
}

void ListBox::RunClick() {
    if (onClick_) onClick_();
}

bool ListBox::SetListIndex(int index) {
    if (index < -1 || index >= count()) return false;
    {
        // The blocker keeps currentIndexChanged quiet, so the handler runs exactly once below,
        // also when the index did not change.
        const QSignalBlocker block(this);
        setCurrentIndex(index);
    }
    RunClick();
    return true;
}

QString ListBox::Text() const { return currentIndex() < 0 ? QString() : itemText(currentIndex()); }

bool ListBox::SetText(const QString& text) {
    const int index = FindExact(text);
    if (index < 0) return false;
    return SetListIndex(index);
}

QString ListBox::List(int index) const {
    return (index < 0 || index >= count()) ? QString() : itemText(index);
}

QStringList ListBox::Items() const {
    QStringList out;
    out.reserve(count());
    for (int i = 0; i < count(); ++i) out.append(itemText(i));
    return out;
}

int ListBox::FindExact(const QString& text) const {
    for (int i = 0; i < count(); ++i)
        if (itemText(i) == text) return i;
    return -1;
}

void ListBox::AddItem(const QString& text) { InsertItem(count(), text); }

void ListBox::InsertItem(int index, const QString& text) {
    // An index outside 0..count appends instead of being ignored.
    if (index < 0 || index > count()) index = count();
    const int selected = currentIndex();
    const QSignalBlocker block(this);
    // Example: with item 2 selected, inserting at 1 or 2 moves the selection to 3, while inserting
    // at 3 leaves it at 2.
    insertItem(index, text);
    // Qt selects the first item of an empty list; keep "no selection", and
    // follow the selected item when it moved down.
    RestoreSilently(selected < 0 ? -1 : (index <= selected ? selected + 1 : selected));
}

void ListBox::RemoveItem(int index) {
    if (index < 0 || index >= count()) return;
    const int selected = currentIndex();
    const QSignalBlocker block(this);
    removeItem(index);
    int keep = selected;
    // Example: item 3 selected; removing 1 keeps it as item 2, removing 3 clears the selection,
    // removing 5 leaves it at 3.
    if (selected == index) keep = -1;
    else if (index < selected) keep = selected - 1;
    RestoreSilently(keep);
}

void ListBox::Clear() {
    const QSignalBlocker block(this);
    clear();
    RestoreSilently(-1);
}

void ListBox::SetItems(const QStringList& texts) {
    Clear();
    for (const QString& t : texts) AddItem(t);
}

void ListBox::RestoreSilently(int index) {
    const QSignalBlocker block(this);
    if (currentIndex() != index) setCurrentIndex(index);
}

QString ComboTextMatching(const QComboBox& list, const QString& text) {
    if (list.count() == 0) return {};
    for (int i = 0; i < list.count(); ++i)
        if (list.itemText(i) == text) return list.itemText(i);
    return list.itemText(0);
}

QString ComboTextAt(const QComboBox& list, int index) {
    if (list.count() == 0) return {};
    if (index < 0 || index >= list.count()) return list.itemText(0);
    return list.itemText(index);
}

void ComboAddIfMissing(QComboBox& list, const QString& text) {
    for (int i = 0; i < list.count(); ++i)
        if (list.itemText(i) == text) return;
    // AddItem is not virtual, so the cast is what keeps a ListBox's no-selection rule; a plain
    // combo gets Qt's addItem, which selects the first item added to an empty list.
    if (auto* box = qobject_cast<ListBox*>(&list)) box->AddItem(text);
    else list.addItem(text);
}

int ComboIndexOf(const QComboBox& list, const QString& text, int defaultIndex) {
    if (list.count() == 0 || text.isEmpty()) return defaultIndex;
    for (int i = 0; i < list.count(); ++i)
        if (list.itemText(i) == text) return i;
    // A text found nowhere in the list gives 0, not defaultIndex.
    return 0;
}

void ListBox::SetItems(const ListItems& items) { SetItems(ToQt(items)); }

int ListBox::SelectIndexOrFirst(int index) {
    if (count() == 0) return -1;
    // Example: with three items, index 5 or -1 selects item 0.
    const int chosen = index >= 0 && index < count() ? index : 0;
    SetListIndex(chosen);
    return chosen;
}

// FindExact's -1 for a missing text falls through to item 0.
int ListBox::SelectTextOrFirst(const QString& text) { return SelectIndexOrFirst(FindExact(text)); }

}  // namespace k26
