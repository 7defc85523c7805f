#pragma once
// A drop-down list's items from the current language file.
#include <initializer_list>
#include <vector>

#include "core/helpers/list_helpers.h"

namespace k26 {

// The language texts of these ids, in this order (an empty text for an id
// the language file lacks).
ListItems TextItems(std::initializer_list<int> ids);
ListItems TextItems(const std::vector<int>& ids);

}  // namespace k26
