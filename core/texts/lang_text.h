#pragma once
// Texts by id from the current language file (UTF-8 INI files in the
// program folder's language/ folder). Nothing is cached: every call reads the
// file anew, so a switch of the language file takes effect at the next call.
#include <cstddef>
#include <string>
#include <string_view>

namespace k26 {

// Buffer sizes of the three sections' reads, terminating NUL included: a
// text comes back with at most 254 bytes ("OTHER", "OPTION") or 511 ("MSG").
inline constexpr std::size_t kOtherTextBuffer = 255;
inline constexpr std::size_t kOptionTextBuffer = 255;
inline constexpr std::size_t kMsgTextBuffer = 512;

// The file every text is read from: the program folder followed by the
// language file path.
std::string LanguageFile();

// Key `id` of section "OTHER" of the current language file; "" when the
// file, the section or the key is missing.
std::string GetLangText(int id);

// Key `id` of section "OPTION" (signalling editors' labels); "" when missing.
std::string GetOptionText(int id);

// Key `key` ("9001", "900C") of section "MSG" (questions); "" when missing.
std::string GetMsgText(std::string_view key);

// A caption without its access-key marker, for places that show a menu or
// button text where no key can be pressed (tool tips, printed reports):
// "&Open..." gives "Open...", "打开(&O)..." gives "打开...", "&&" gives "&".
std::string StripAccessKey(std::string_view caption);

}  // namespace k26
