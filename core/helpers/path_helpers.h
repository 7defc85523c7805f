#pragma once
// Pieces of file paths as the messages show them.
#include <string>
#include <string_view>

namespace k26 {

// The part of `path` after its last folder separator ("/", or "\" as in
// paths kept from older data); the whole path when it has none, "" when it
// ends in a separator.
std::string FileNameOfPath(std::string_view path);

}  // namespace k26
