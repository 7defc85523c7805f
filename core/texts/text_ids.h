#pragma once
// Every text id the program reads from the language files, with its section
// and where it is used. The language-file test checks each entry against
// english.ini and chinese.ini, and checks that every id the sources pass as a
// literal to GetLangText, GetOptionText or GetMsgText is listed here, so that
// an id without a text cannot slip in.
#include <span>
#include <string_view>

namespace k26 {

enum class TextSection { Other, Option, Msg };

// The section's name in the language file: "OTHER", "OPTION" or "MSG".
std::string_view TextSectionName(TextSection section);

struct TextIdEntry {
    TextSection Section;
    std::string_view Key;     // as written in the file: "1001", "60069", "900C"
    std::string_view UsedBy;  // the controls or messages that show the text
};

// All entries, grouped by section; no key occurs twice in a section.
std::span<const TextIdEntry> TextIdTable();

}  // namespace k26
