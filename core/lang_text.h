#pragma once
// Texts by numeric id from the current language file (UTF-8 INI files in
// the program folder's language/ folder).
#include <string>

namespace k26 {

// Key `id` of section "OTHER" of the current language file; "" when the
// file, the section or the key is missing.
std::string GetLangText(int id);

}  // namespace k26
