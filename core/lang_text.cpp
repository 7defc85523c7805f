/*
 * Reads language texts by numeric id or by key from the current language file, with one INI
 * section for each kind of text.
 */
#include "core/lang_text.h"

#include "core/private_profile.h"
#include "core/program_state.h"

namespace k26 {

// The two parts are joined as plain text, with no separator added between them.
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

}  // namespace k26
