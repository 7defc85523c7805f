#pragma once
// The legacy code pages of the fixed-width texts in the records: the bytes
// stay as the file or the radio held them and are decoded only to be shown,
// as GBK under the Chinese user interface and as Windows-1252 otherwise.
#include <string>
#include <string_view>

namespace k26 {

enum class CodePage { Windows1252, Gbk };

// GBK for UiLanguage 2, Windows-1252 for every other value.
CodePage CodePageOfLanguage(int uiLanguage);

// `bytes` as UTF-8. A byte or byte sequence the code page does not define
// shows as U+FFFD; nothing is dropped and decoding never fails.
std::string DecodeCodePage(std::string_view bytes, CodePage page);

// The same in the code page of the current UiLanguage.
std::string DecodeFieldText(std::string_view bytes);

}  // namespace k26
