#pragma once
// A list look-up with a fallback item of the caller's choice.
#include <string>

#include "core/helpers/list_helpers.h"

namespace k26 {

// Item `index` when the list has it, else item `fallback` when the list has
// that; "" when it has neither.
std::string ComboTextAtOr(int index, const ListItems& items, int fallback);

}  // namespace k26
