/*
 * Builds list items by looking up each id with GetLangText, in the order given.
 */
#include "core/texts/text_items.h"

#include "core/texts/lang_text.h"

namespace k26 {

ListItems TextItems(std::initializer_list<int> ids) { return TextItems(std::vector<int>(ids)); }

ListItems TextItems(const std::vector<int>& ids) {
    ListItems items;
    for (int id : ids) items.push_back(GetLangText(id));
    return items;
}

}  // namespace k26
