/*
 * Reads and writes INI-style files: every call loads the whole file, splits it into lines marked
 * as section header, key line or other, and finds the first section of a name, with names matched
 * case-insensitively in ASCII. Reads give a trimmed, unquoted value cut to the buffer size on a
 * UTF-8 boundary, or the default when the file, section or key is missing. A write edits the text
 * in place (replacing a value, adding a key after the section's last key, or appending a section)
 * and then hands the whole text to the user-file writer.
 */
#include "core/texts/private_profile.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <span>
#include <sstream>
#include <system_error>

#include "core/files/user_file.h"

namespace k26 {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Only A to Z are lowered, so non-ASCII bytes of a name must match exactly.
char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    }
    return true;
}

// The whole file as bytes; nothing when it is missing or unreadable.
std::optional<std::string> ReadWholeFile(const std::string& path) {
    std::error_code ec;
    // A directory or a missing path gives nothing, so readers fall back to their default; the
    // error code keeps the check from throwing.
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(out).str();
}

enum class LineKind { Other, Section, Key };

// One line of the file by byte offsets into the file's text. `contentEnd`
// excludes the line end ("\n" or "\r\n"), `end` includes it.
struct Line {
    // Other covers blank lines, comments, a "[" without "]", and lines without "=" or with an
    // empty name before it.
    LineKind kind = LineKind::Other;
    std::size_t begin = 0;
    std::size_t contentEnd = 0;
    std::size_t end = 0;
    // Views into the text given to SplitLines, valid only while that text stays unchanged.
    std::string_view name;   // section or key name, trimmed
    std::string_view value;  // key value, trimmed (quotes still on)
    // Lies after the blanks that follow "=", so a write replaces the value but keeps "key = " as
    // written.
    std::size_t valueBegin = 0;  // offset of the value's first byte
};

std::vector<Line> SplitLines(std::string_view text) {
    std::vector<Line> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        Line line;
        line.begin = pos;
        std::size_t nl = text.find('\n', pos);
        // "a\r\nb" gives a line spanning [0,3) with content [0,1), then [3,4) for the last line
        // without a newline.
        line.end = (nl == std::string_view::npos) ? text.size() : nl + 1;
        line.contentEnd = (nl == std::string_view::npos) ? text.size() : nl;
        if (line.contentEnd > line.begin && text[line.contentEnd - 1] == '\r') --line.contentEnd;
        std::size_t start = line.begin;
        // A UTF-8 byte order mark is skipped only on the first line, so a first header behind it
        // is still found; offsets still count from the text's start.
        if (start == 0 && text.substr(0, kUtf8Bom.size()) == kUtf8Bom) start = kUtf8Bom.size();
        std::string_view content = text.substr(start, line.contentEnd - start);
        std::string_view trimmed = TrimBlanks(content);
        // Text after "]" is ignored, so "[MSG] x" names the section "MSG".
        if (!trimmed.empty() && trimmed.front() == '[') {
            std::size_t close = trimmed.find(']');
            if (close != std::string_view::npos) {
                line.kind = LineKind::Section;
                line.name = TrimBlanks(trimmed.substr(1, close - 1));
            }
        } else if (!trimmed.empty() && trimmed.front() != ';') {
            // The first "=" splits the line, so "a=b=c" gives key "a" and value "b=c".
            std::size_t eq = content.find('=');
            if (eq != std::string_view::npos) {
                std::string_view name = TrimBlanks(content.substr(0, eq));
                if (!name.empty()) {
                    line.kind = LineKind::Key;
                    line.name = name;
                    std::size_t vb = eq + 1;
                    while (vb < content.size() && IsBlank(content[vb])) ++vb;
                    // Adds `start` back, so valueBegin is an offset into the whole text, past the
                    // mark on the first line.
                    line.valueBegin = start + vb;
                    line.value = TrimBlanks(content.substr(vb));
                }
            }
        }
        lines.push_back(line);
        pos = line.end;
    }
    return lines;
}

// Index range [first, last) of the key lines' section body, for the first
// section named `section`; nothing when there is none. `header` is the index
// of the section line.
struct SectionSpan {
    std::size_t header = 0;
    std::size_t first = 0;
    std::size_t last = 0;
};

// Only the first section of a name counts; keys in a later section of the same name are never
// read, listed or written.
std::optional<SectionSpan> FindSection(const std::vector<Line>& lines, std::string_view section) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].kind == LineKind::Section && SameName(lines[i].name, section)) {
            SectionSpan span{i, i + 1, i + 1};
            while (span.last < lines.size() && lines[span.last].kind != LineKind::Section) ++span.last;
            return span;
        }
    }
    return std::nullopt;
}

std::string_view StripQuotes(std::string_view v) {
    // Quotes go only when both ends hold the same mark; a value of one quote character, or one
    // whose end quotes differ, stays as it is.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
        v.remove_prefix(1);
        v.remove_suffix(1);
    }
    return v;
}

// At most `limit` bytes of `v`, never ending inside a UTF-8 sequence.
std::string CutToBytes(std::string_view v, std::size_t limit) {
    if (v.size() <= limit) return std::string(v);
    std::size_t cut = limit;
    // A continuation byte at the cut means the character started before it.
    std::size_t steps = 0;
    // v[cut] is the first byte left out. With limit 4 and "ab" followed by a three-byte character,
    // v[4] and v[3] are continuation bytes, so cut stops at 2 on the lead byte and "ab" is kept.
    while (cut > 0 && steps < 3 && (static_cast<unsigned char>(v[cut]) & 0xC0) == 0x80) {
        --cut;
        ++steps;
    }
    // Still a continuation byte here means no lead byte within three steps, so the bytes are cut
    // at the limit as they stand.
    if ((static_cast<unsigned char>(v[cut]) & 0xC0) == 0x80) cut = limit;  // not UTF-8: plain byte cut
    return std::string(v.substr(0, cut));
}

bool HasLineBreak(std::string_view s) {
    return s.find('\n') != std::string_view::npos || s.find('\r') != std::string_view::npos;
}

// Writes `text` as the whole of `path`, by the one writer of user files.
bool ReplaceFile(const fs::path& path, const std::string& text) {
    // Success is taken to be a WriteUserFile result that converts to false; the byte span views
    // `text`, which lives through the call.
    UserFileOptions options;
    options.KeepsEarlierBytes = true;
    FileContent content;
    content.Bytes = std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    return !WriteUserFile(path, content, std::move(options));
}

}  // namespace

std::string ReadPrivateProfileString(const std::string& filePath, std::string_view section,
                                     std::string_view key, std::size_t bufferSize,
                                     std::string_view defaultValue) {
    // A buffer size of 0 makes the limit 0, so every result, the default included, is "".
    const std::size_t limit = bufferSize == 0 ? 0 : bufferSize - 1;
    // The default is trimmed and cut the same way as a found value.
    const std::string fallback = CutToBytes(TrimBlanks(defaultValue), limit);
    std::optional<std::string> text = ReadWholeFile(filePath);
    if (!text) return fallback;
    std::vector<Line> lines = SplitLines(*text);
    std::optional<SectionSpan> span = FindSection(lines, section);
    if (!span) return fallback;
    // The key is trimmed here but the section name is not, while stored names are trimmed, so "
    // OTHER" matches no section.
    const std::string_view wanted = TrimBlanks(key);
    for (std::size_t i = span->first; i < span->last; ++i) {
        // The first key of the name wins; a later duplicate in the section is never returned.
        if (lines[i].kind == LineKind::Key && SameName(lines[i].name, wanted)) {
            return CutToBytes(StripQuotes(lines[i].value), limit);
        }
    }
    return fallback;
}

std::vector<std::string> ReadPrivateProfileKeys(const std::string& filePath,
                                                std::string_view section) {
    std::vector<std::string> keys;
    std::optional<std::string> text = ReadWholeFile(filePath);
    if (!text) return keys;
    std::vector<Line> lines = SplitLines(*text);
    std::optional<SectionSpan> span = FindSection(lines, section);
    if (!span) return keys;
    for (std::size_t i = span->first; i < span->last; ++i) {
        // Keys come in file order, duplicates included, with their case as written.
        if (lines[i].kind == LineKind::Key) keys.emplace_back(lines[i].name);
    }
    return keys;
}

std::vector<std::string> ReadPrivateProfileSections(const std::string& filePath) {
    std::vector<std::string> names;
    std::optional<std::string> text = ReadWholeFile(filePath);
    if (!text) return names;
    for (const Line& line : SplitLines(*text)) {
        // Every header is listed, so a section named twice appears twice.
        if (line.kind == LineKind::Section) names.emplace_back(line.name);
    }
    return names;
}

bool WritePrivateProfileString(const std::string& filePath, std::string_view section,
                               std::string_view key, std::string_view value) {
    section = TrimBlanks(section);
    key = TrimBlanks(key);
    // Section and key must stay on one line and read back as themselves: a key starting with ";"
    // or "[" would read as a comment or header, a "=" in it would split it.
    if (section.empty() || key.empty() || HasLineBreak(section) || HasLineBreak(key) ||
        HasLineBreak(value) || section.find(']') != std::string_view::npos ||
        key.find('=') != std::string_view::npos || key.front() == ';' || key.front() == '[') {
        return false;
    }
    std::error_code ec;
    std::string text;
    // A missing file starts from empty text; when it cannot be told whether the file exists,
    // nothing is written.
    if (fs::exists(filePath, ec)) {
        std::optional<std::string> old = ReadWholeFile(filePath);
        if (!old) return false;
        text = std::move(*old);
    } else if (ec) {
        return false;
    }

    // New lines follow the file's own line ends.
    std::string eol = "\n";
    std::size_t firstNl = text.find('\n');
    // Only the first line end decides: "\r\n" there gives "\r\n" to each added line; an empty file
    // or one without a newline gets "\n".
    if (firstNl != std::string::npos && firstNl > 0 && text[firstNl - 1] == '\r') eol = "\r\n";

    std::vector<Line> lines = SplitLines(text);
    std::string keyLine = std::string(key) + "=" + std::string(value);
    std::optional<SectionSpan> span = FindSection(lines, section);
    if (span) {
        // Starts at the header, so a section without keys gets the new key right after its header.
        std::size_t after = span->header;  // the line after which a new key goes
        for (std::size_t i = span->first; i < span->last; ++i) {
            if (lines[i].kind != LineKind::Key) continue;
            if (SameName(lines[i].name, key)) {
                // Only the value's bytes up to the line end are replaced: "Name = old\r\n" set to
                // "new" gives "Name = new\r\n", keeping the key's spelling and the line end.
                text.replace(lines[i].valueBegin, lines[i].contentEnd - lines[i].valueBegin, value);
                return ReplaceFile(filePath, text);
            }
            // Tracks the last key line, so comment and blank lines after it stay below the new
            // key.
            after = i;
        }
        const Line& at = lines[after];
        std::string insert;
        // The header or key line is the file's last and has no line end, so one is added before
        // the new key.
        if (at.end == at.contentEnd) insert += eol;  // last line of the file had no line end
        insert += keyLine + eol;
        text.insert(at.end, insert);
    } else {
        // A new section goes at the file's end, after a line end for a last line without one.
        if (!text.empty() && text.back() != '\n') text += eol;
        text += "[" + std::string(section) + "]" + eol + keyLine + eol;
    }
    return ReplaceFile(filePath, text);
}

}  // namespace k26
