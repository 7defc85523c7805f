/*
 * Reads texts by key from three sections of the language file, each call through the profile
 * reader with that section's buffer size, and strips access-key markers from captions for places
 * that cannot use them.
 */
#include "core/texts/lang_text.h"

#include "core/state/program_state.h"
#include "core/texts/private_profile.h"

namespace k26 {

// The two parts are joined as they are, so the program folder must end in its own separator.
std::string LanguageFile() { return Program().ProgramFolder + Program().LanguageFilePath; }

std::string GetLangText(int id) {
    return ReadPrivateProfileString(LanguageFile(), "OTHER", std::to_string(id), kOtherTextBuffer);
}

std::string GetOptionText(int id) {
    return ReadPrivateProfileString(LanguageFile(), "OPTION", std::to_string(id),
                                    kOptionTextBuffer);
}

std::string GetMsgText(std::string_view key) {
    return ReadPrivateProfileString(LanguageFile(), "MSG", key, kMsgTextBuffer);
}

std::string StripAccessKey(std::string_view caption) {
    std::string out;
    out.reserve(caption.size());
    for (std::size_t i = 0; i < caption.size(); ++i) {
        const char c = caption[i];
        if (c != '&') {
            out += c;
            continue;
        }
        if (i + 1 < caption.size() && caption[i + 1] == '&') {  // "&&" is a plain "&"
            out += '&';
            ++i;
            continue;
        }
        // "(&X)" after a text in another script goes as a whole.
        if (!out.empty() && out.back() == '(' && i + 2 < caption.size() && caption[i + 2] == ')') {
            out.pop_back();
            i += 2;
        }
    }
    return out;
}

}  // namespace k26
