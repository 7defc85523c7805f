#include "core/texts/field_text.h"

namespace k26 {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// How many bytes the UTF-8 sequence starting with `lead` has; 1 for a byte
// that starts none.
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}

// One character of the field as a box shows it: exactly one character, the
// replacement character for bytes the code page does not define.
std::string ShownCharacter(std::string_view bytes, CodePage page) {
    std::string shown = DecodeCodePage(bytes, page);
    if (Utf8Characters(shown).size() != 1) shown = std::string(kReplacement);
    return shown;
}

}  // namespace

std::vector<std::string_view> Utf8Characters(std::string_view text) {
    std::vector<std::string_view> out;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t n = SequenceLength(static_cast<unsigned char>(text[i]));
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

FieldText::FieldText(std::string_view bytes, std::size_t width, CodePage page)
    : bytes_(bytes), width_(width), page_(page) {
    for (std::string& c : CodePageCharacters(bytes, page)) {
        std::string shown = ShownCharacter(c, page);
        shown_ += shown;
        characters_.push_back({std::move(c), std::move(shown)});
    }
}

std::vector<std::optional<std::string>> FieldText::Pieces(std::string_view text) const {
    const std::vector<std::string_view> edited = Utf8Characters(text);
    const std::size_t n = characters_.size();
    const std::size_t m = edited.size();
    std::size_t head = 0;
    while (head < n && head < m && characters_[head].Shown == edited[head]) ++head;
    std::size_t tail = 0;
    while (tail < n - head && tail < m - head && characters_[n - 1 - tail].Shown == edited[m - 1 - tail]) ++tail;

    std::vector<std::optional<std::string>> pieces;
    pieces.reserve(m);
    for (std::size_t i = 0; i < head; ++i) pieces.emplace_back(characters_[i].Bytes);
    for (std::size_t i = head; i < m - tail; ++i) pieces.push_back(EncodeCodePage(edited[i], page_));
    for (std::size_t i = n - tail; i < n; ++i) pieces.emplace_back(characters_[i].Bytes);
    return pieces;
}

std::string FieldText::Store(std::string_view text) const {
    if (text == shown_) return bytes_;
    std::string out;
    for (const std::optional<std::string>& piece : Pieces(text)) {
        if (!piece) continue;  // no bytes for it in the code page
        if (out.size() + piece->size() > width_) break;
        out += *piece;
    }
    return out;
}

bool FieldText::Fits(std::string_view text) const {
    if (text == shown_) return true;
    std::size_t size = 0;
    for (const std::optional<std::string>& piece : Pieces(text)) {
        if (!piece) return false;
        size += piece->size();
    }
    return size <= width_;
}

BoxedFieldText::BoxedFieldText(std::string_view bytes, std::size_t width, CodePage page, bool blankShowsEmpty)
    : width_(width) {
    const std::vector<std::string> characters = CodePageCharacters(bytes, page);
    for (std::size_t k = 0; k < width; ++k) {
        std::string c = k < characters.size() ? characters[k] : std::string();
        if (blankShowsEmpty && c == " ") c.clear();  // an empty box stores a blank
        boxes_.emplace_back(c, width, page);
    }
}

std::optional<std::string> BoxedFieldText::BoxBytes(std::size_t k, const std::string& text) const {
    if (k >= boxes_.size()) return std::nullopt;
    if (text == boxes_[k].Shown()) return boxes_[k].Bytes();
    return EncodeCodePage(text, boxes_[k].Page());
}

std::string BoxedFieldText::Joined(const std::vector<std::string>& texts, bool* whole) const {
    std::vector<std::string> parts;
    bool all = texts.size() <= boxes_.size();
    for (std::size_t k = 0; k < texts.size() && k < boxes_.size(); ++k) {
        std::optional<std::string> bytes = BoxBytes(k, texts[k]);
        if (!bytes) all = false;
        parts.push_back(bytes.value_or(std::string()));
    }
    std::size_t used = parts.size();
    while (used > 0 && parts[used - 1].empty()) --used;
    std::string joined;
    for (std::size_t k = 0; k < used; ++k) {
        const std::string part = parts[k].empty() ? std::string(" ") : parts[k];
        if (joined.size() + part.size() > width_) {
            all = false;
            break;
        }
        joined += part;
    }
    if (whole) *whole = all;
    return joined;
}

std::string BoxedFieldText::Store(const std::vector<std::string>& texts) const {
    std::string bytes = Joined(texts, nullptr);
    bytes.resize(width_, ' ');
    return bytes;
}

bool BoxedFieldText::Fits(const std::vector<std::string>& texts) const {
    bool whole = true;
    Joined(texts, &whole);
    return whole;
}

}  // namespace k26
