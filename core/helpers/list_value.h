#pragma once
// How a stored value and the selection of a drop-down list meet, without the
// list's window: the item a value selects when a dialog shows it, and the
// value a selection stores.
//
// By index (the default): item i stands for the value i + Offset. By text,
// when Text and Value are given: the value selects the item whose text is
// Text(value), and an item stores Value(its text). By a mapping of its own,
// when Item and ItemValue are given: the value selects item Item(value)
// (-1 for none), and item i stores ItemValue(i).
#include <functional>
#include <string>

#include "core/helpers/list_helpers.h"

namespace k26 {

struct ListValue {
    int Offset = 0;
    std::function<int(int value)> Item{};
    std::function<int(int item)> ItemValue{};
    // A value without an item selects item 0 (the lists' usual rule); when
    // false it selects nothing, and stays as it is until the user picks.
    bool NoItemShowsFirst = true;
    // The item it selects then in place of item 0, when the list has it
    // (a time list showing its "1.0" for a value outside it, say).
    int Fallback = 0;
    std::function<std::string(int value)> Text{};
    std::function<int(const std::string& text)> Value{};
    // With nothing selected a store leaves the field as it was (a stored
    // value the list has no item for is kept while the user leaves the list
    // alone); else it stores what StoredValue gives for no selection.
    bool NoItemKeeps = false;
};

// The item `value` selects in a list of `items`; -1 for none (also for every
// value of an empty list).
int ShownItem(const ListValue& rule, int value, const ListItems& items);

// What a list stores with item `index` selected (its text `text`; -1 and an
// empty text with nothing selected). By index, nothing selected stores the
// value of item 0.
int StoredValue(const ListValue& rule, int index, const std::string& text);

}  // namespace k26
