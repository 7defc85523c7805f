/*
 * Splits UTF-8 texts into characters and derives or applies edits on those character lists. Each
 * function splits its texts with Utf8Characters first, so every position and length is a character
 * index, and a malformed byte counts as one character.
 */
#include "core/texts/text_edit.h"

#include <algorithm>

namespace k26 {
namespace {

// How many bytes the UTF-8 sequence starting with `lead` has; 1 for a byte
// that starts none.
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}

std::string Joined(const std::vector<std::string_view>& characters, std::size_t from, std::size_t to) {
    std::string out;
    for (std::size_t i = from; i < to; ++i) out += characters[i];
    return out;
}

}  // namespace

std::vector<std::string_view> Utf8Characters(std::string_view text) {
    std::vector<std::string_view> out;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t n = SequenceLength(static_cast<unsigned char>(text[i]));
        // A lead byte too near the end, or a following byte not of the form 10xxxxxx, falls back
        // to one byte, so the loop always advances.
        if (i + n > text.size()) n = 1;
        for (std::size_t k = 1; k < n; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
                n = 1;
                break;
            }
        }
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

std::optional<std::string> ApplyEdit(std::string_view text, const TextEdit& edit) {
    const std::vector<std::string_view> c = Utf8Characters(text);
    // Written as Removed > size - At rather than At + Removed > size, so a huge Removed cannot
    // overflow the sum.
    if (edit.At > c.size() || edit.Removed > c.size() - edit.At) return std::nullopt;
    return Joined(c, 0, edit.At) + edit.Inserted + Joined(c, edit.At + edit.Removed, c.size());
}

std::optional<TextEdit> EditAt(std::string_view before, std::string_view after, std::size_t start,
                               std::size_t cursor) {
    const std::vector<std::string_view> b = Utf8Characters(before);
    const std::vector<std::string_view> a = Utf8Characters(after);
    if (cursor > a.size()) return std::nullopt;
    const std::size_t behind = a.size() - cursor;  // left as it was
    const std::size_t at = std::min(start, cursor);
    if (behind > b.size() || at > b.size() - behind) return std::nullopt;
    if (!std::equal(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(at), a.begin())) return std::nullopt;
    if (!std::equal(b.end() - static_cast<std::ptrdiff_t>(behind), b.end(), a.end() - static_cast<std::ptrdiff_t>(behind)))
        return std::nullopt;
    // Example: before "abc", after "aXc", start 1, cursor 2: behind is 1 and at is 1, giving At 1,
    // Removed 1, Inserted "X".
    return TextEdit{at, b.size() - behind - at, Joined(a, at, cursor)};
}

TextEdit Difference(std::string_view before, std::string_view after) {
    const std::vector<std::string_view> b = Utf8Characters(before);
    const std::vector<std::string_view> a = Utf8Characters(after);
    std::size_t head = 0;
    while (head < b.size() && head < a.size() && b[head] == a[head]) ++head;
    std::size_t tail = 0;
    while (tail < b.size() - head && tail < a.size() - head && b[b.size() - 1 - tail] == a[a.size() - 1 - tail]) ++tail;
    return TextEdit{head, b.size() - head - tail, Joined(a, head, a.size() - tail)};
}

}  // namespace k26
