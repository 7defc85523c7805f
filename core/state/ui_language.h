#pragma once
// The UI language chosen from the user's locale, and the language file that
// goes with it.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace k26 {

// Reads an environment variable; nothing when it is not set.
using EnvReader = std::function<std::optional<std::string>(const char* name)>;
// The process environment.
EnvReader SystemEnvironment();

// The locale the user's messages are shown in: the first of LC_ALL,
// LC_MESSAGES and LANG that is set and not empty; "" when none is.
std::string LocaleFromEnvironment(const EnvReader& env);

// 2 (Chinese) for Chinese of China ("zh_CN", "zh_CN.UTF-8", "zh-CN@..."),
// 1 (English) for every other locale.
int UiLanguageOfLocale(std::string_view locale);

// Program().UiLanguage := `language` (1 or 2), with the language file:
// "chinese.ini" for 2, "english.ini" otherwise, in the folder "language/".
void SetUiLanguage(int language);

}  // namespace k26
