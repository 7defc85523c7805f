#pragma once
// Messages with places for their arguments: "%1" to "%9" in a text stand
// for the first to ninth argument.
#include <initializer_list>
#include <string>

namespace k26 {

// `text` with each "%n" replaced by argument n, in one pass, so that a "%2"
// inside an argument (a path, say) stays as it is. A place without an
// argument stays in the text.
std::string FillPlaces(const std::string& text, std::initializer_list<std::string> args);

}  // namespace k26
