#pragma once
// Look-ups in drop-down lists. The window-less code sees a list as its item
// texts, index 0 first; the widget layer passes its lists' texts in. Every
// comparison of a text with an item is exact (byte by byte, case-sensitive).
#include <string>
#include <string_view>
#include <vector>

namespace k26 {

using ListItems = std::vector<std::string>;

// The first item equal to `text`, else item 0; "" for an empty list. Callers
// assign the result to the list, so a value the list lacks selects item 0.
std::string ComboTextMatching(const ListItems& items, std::string_view text);

// Item `index`, item 0 when the index is outside the list; "" for an empty
// list.
std::string ComboTextAt(const ListItems& items, int index);

// "first", ..., "last" as decimal texts.
ListItems NumberTextItems(int first, int last);

// Appends `text` unless an item equal to it is already there.
void ComboAddIfMissing(ListItems& items, std::string_view text);

// The index of the first item equal to `text`; `fallback` for an empty list
// or an empty text; 0 when no item is equal.
int ComboIndexOf(const ListItems& items, std::string_view text, int fallback);

}  // namespace k26
