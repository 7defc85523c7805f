/*
 * Turns the user's locale into the UI language number and its language file. The locale is the
 * first non-empty one of LC_ALL, LC_MESSAGES and LANG, read through an EnvReader so that tests can
 * supply their own variables. UiLanguageOfLocale maps that text to 1 or 2, and SetUiLanguage
 * stores the number in ProgramState together with the matching file name and path.
 */
#include "core/state/ui_language.h"

#include <cstdlib>

#include "core/state/program_state.h"

namespace k26 {
namespace {

// Lowers only A to Z; other bytes, including non-ASCII ones, compare unchanged and do not depend
// on the C locale.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) return false;
    }
    return true;
}

}  // namespace

EnvReader SystemEnvironment() {
    return [](const char* name) -> std::optional<std::string> {
        const char* v = std::getenv(name);
        if (!v) return std::nullopt;
        return std::string(v);
    };
}

std::string LocaleFromEnvironment(const EnvReader& env) {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::optional<std::string> v = env(name);
        if (v && !v->empty()) return *v;
    }
    return {};
}

int UiLanguageOfLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier]
    const std::size_t end = locale.find_first_of(".@");
    const std::string_view name = locale.substr(0, end);
    const std::size_t sep = name.find_first_of("_-");
    // A locale with no territory, such as "zh", "C" or "", gives English.
    if (sep == std::string_view::npos) return 1;
    const bool chineseOfChina =
        SameIgnoringCase(name.substr(0, sep), "zh") && SameIgnoringCase(name.substr(sep + 1), "CN");
    return chineseOfChina ? 2 : 1;
}

void SetUiLanguage(int language) {
    ProgramState& p = Program();
    // Any value other than 2 (0, 3 or a negative one) becomes English, so UiLanguage only ever
    // indexes element 1 or 2 of the bilingual tables.
    p.UiLanguage = language == kUiLanguageChinese ? kUiLanguageChinese : kUiLanguageEnglish;
    p.LanguageFileName = p.UiLanguage == kUiLanguageChinese ? "chinese.ini" : "english.ini";
    p.LanguageFilePath = "language/" + p.LanguageFileName;
}

}  // namespace k26
