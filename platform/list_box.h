#pragma once
// A drop-down list whose change handler runs the same way for the user and for
// code: on every pick by the user (also of the item already shown) and on
// every selection from code (also of the item already selected). Filling,
// emptying and removing items run nothing and never select anything by
// themselves, so a list starts with no selection (ListIndex -1) until code or
// the user selects an item.
//
// Qt's own QComboBox signals differ on every count (the first added item is
// selected, clear() reports -1, selecting the same index reports nothing,
// `activated` never comes from code): always go through these members, never
// through setCurrentIndex()/setCurrentText() directly.
#include <QComboBox>
#include <QString>
#include <QStringList>
#include <functional>

#include "core/helpers/list_helpers.h"

namespace k26 {

class ListBox : public QComboBox {
    Q_OBJECT
public:
    using Handler = std::function<void()>;

    explicit ListBox(QWidget* parent = nullptr);

    // The change handler (the list's Click event); an empty one runs nothing.
    void SetOnClick(Handler handler) { onClick_ = std::move(handler); }
    // Runs the handler as a change would.
    void RunClick();

    // The selected item, -1 when none.
    int ListIndex() const { return currentIndex(); }
    // Selects item `index` (-1 clears the selection) and runs the handler,
    // also when that item was already selected. An index outside -1..count-1
    // changes nothing, runs nothing and gives false.
    bool SetListIndex(int index);

    // The selected item's text, empty when nothing is selected.
    QString Text() const;
    // Selects the first item exactly equal to `text` (case-sensitive) and runs
    // the handler. When no item is equal, nothing changes, nothing runs and
    // the result is false.
    bool SetText(const QString& text);

    int ListCount() const { return count(); }
    // Item `index`, empty outside the list.
    QString List(int index) const;
    QStringList Items() const;
    // Index of the first item exactly equal to `text`, -1 when none.
    int FindExact(const QString& text) const;

    // Appends an item (or inserts it before `index`); the selected item stays
    // selected and no selection appears. Runs nothing.
    void AddItem(const QString& text);
    void InsertItem(int index, const QString& text);
    // Removes item `index` (ignored outside the list); removing the selected
    // item leaves no selection. Runs nothing.
    void RemoveItem(int index);
    // Empties the list; no selection. Runs nothing.
    void Clear();
    // Clear() followed by AddItem() of every text.
    void SetItems(const QStringList& texts);
    // The same from a list the window-less code built.
    void SetItems(const ListItems& items);

    // Selects item `index`, item 0 when the list has no such item (a stored
    // value no list offers), and runs the handler; an empty list stays
    // without a selection and runs nothing. Returns the index selected, -1
    // for none. The index form stays right even when two items read alike.
    int SelectIndexOrFirst(int index);
    // Selects the first item equal to `text`, else item 0, as above.
    int SelectTextOrFirst(const QString& text);

private:
    // Qt changes the selection by itself while items are added or removed;
    // put `index` back without any signal.
    void RestoreSilently(int index);

    Handler onClick_;
};

// The list helpers of the dialogs, on any drop-down list.
// The first item equal to `text`, else item 0; empty for an empty list.
QString ComboTextMatching(const QComboBox& list, const QString& text);
// Item `index`, item 0 for an index outside the list; empty for an empty list.
QString ComboTextAt(const QComboBox& list, int index);
// Appends `text` unless an item equal to it is there already.
void ComboAddIfMissing(QComboBox& list, const QString& text);
// `defaultIndex` for an empty list or an empty text; else the index of the
// first item equal to `text`, 0 when none is.
int ComboIndexOf(const QComboBox& list, const QString& text, int defaultIndex);

}  // namespace k26
