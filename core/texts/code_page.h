#pragma once
// The legacy code pages of the fixed-width texts in the records: the bytes
// stay as the file or the radio held them and are decoded only to be shown,
// as GBK under the Chinese user interface and as Windows-1252 otherwise.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace k26 {

enum class CodePage { Windows1252, Gbk };

// GBK for UiLanguage 2, Windows-1252 for every other value.
CodePage CodePageOfLanguage(int uiLanguage);

// `bytes` as UTF-8, one character for each of CodePageCharacters. A byte
// or byte pair the code page does not define shows as one U+FFFD; nothing
// is dropped and decoding never fails.
std::string DecodeCodePage(std::string_view bytes, CodePage page);

// The same in the code page of the current UiLanguage.
std::string DecodeFieldText(std::string_view bytes);

// The code page of the current UiLanguage.
CodePage UiCodePage();

// The characters of `bytes` in a code page, each as its bytes: a GBK lead
// byte (0x81..0xFE) with its trail byte (0x40..0xFE but 0x7F) is one
// character, every other byte one of its own. Joined they give `bytes`.
std::vector<std::string> CodePageCharacters(std::string_view bytes, CodePage page);

// `utf8` in the code page; nothing when one of its characters has no bytes
// there (or the text is no UTF-8).
std::optional<std::string> EncodeCodePage(std::string_view utf8, CodePage page);

}  // namespace k26
