#pragma once
// Reading and writing keys of INI ("private profile") files: the language
// files and the start-up settings.
//
// Reading: a line "[name]" opens a section, a line "key=value" is a key, a
// line whose first non-blank character is ";" is a comment (a ";" further on
// is part of the value). Section and key names compare without regard to
// ASCII case; the first matching section is the one searched and the first
// matching key in it wins. Names and values lose their surrounding blanks,
// and a value enclosed in a matching pair of quotes (' or ") loses them.
// A UTF-8 byte-order mark and CR LF line ends are accepted.
//
// Writing keeps every other byte of the file as it was.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace k26 {

// The value of `key` in `section` of the file at `filePath`, or
// `defaultValue` when the file, the section or the key is missing.
// `bufferSize` counts the terminating NUL of a caller's character buffer, so
// the result holds at most bufferSize - 1 bytes; a longer value is cut there,
// moved back to the start of a UTF-8 character when the cut would split one.
std::string ReadPrivateProfileString(const std::string& filePath, std::string_view section,
                                     std::string_view key, std::size_t bufferSize,
                                     std::string_view defaultValue = "");

// The key names of `section` (the first matching section) in file order,
// duplicates included; empty when the file or section is missing.
std::vector<std::string> ReadPrivateProfileKeys(const std::string& filePath,
                                                std::string_view section);

// The section names of the file in file order, duplicates included.
std::vector<std::string> ReadPrivateProfileSections(const std::string& filePath);

// Sets `key` of `section` to `value`. The value of the first matching key is
// replaced (its line keeps the key's spelling and its line end); a missing
// key is added after the last key of the first matching section; a missing
// section is added at the end; a missing file is created. The file is
// written by the one writer of user files (UserFile), so a failure leaves
// the old file untouched and a success keeps its owner, group, mode, links
// and attributes. Returns false, changing nothing,
// when a name or the value holds a line break (or a name is empty, or the
// section name holds "]", or the key name holds "="), or the file cannot be
// read or written.
bool WritePrivateProfileString(const std::string& filePath, std::string_view section,
                               std::string_view key, std::string_view value);

}  // namespace k26
