/*
 * Maps between stored values and list selections under one ListValue rule. ShownItem and
 * StoredValue each check the rule's mappings in a fixed order, so one rule can be read in both
 * directions.
 */
#include "core/helpers/list_value.h"

#include <algorithm>

namespace k26 {

int ShownItem(const ListValue& rule, int value, const ListItems& items) {
    const int count = static_cast<int>(items.size());
    int index = -1;
    // Item takes precedence over Text, which takes precedence over the index mapping; an Item
    // result outside the list counts as no item.
    if (rule.Item) {
        index = rule.Item(value);
        if (index < 0 || index >= count) index = -1;
    } else if (rule.Text) {
        const auto it = std::find(items.begin(), items.end(), rule.Text(value));
        if (it != items.end()) index = static_cast<int>(it - items.begin());
    } else if (value - rule.Offset >= 0 && value - rule.Offset < count) {
        index = value - rule.Offset;
    }
    if (index < 0 && rule.NoItemShowsFirst && count > 0)
        index = rule.Fallback > 0 && rule.Fallback < count ? rule.Fallback : 0;
    return index;
}

int StoredValue(const ListValue& rule, int index, const std::string& text) {
    // Value takes precedence over ItemValue; with nothing selected, Value receives the empty text.
    if (rule.Value) return rule.Value(text);
    if (rule.ItemValue) return rule.ItemValue(index < 0 ? 0 : index);
    return (index < 0 ? 0 : index) + rule.Offset;
}

}  // namespace k26
