#include "core/texts/field_text.h"

#include <algorithm>
#include <utility>

namespace k26 {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// One character of the field as a box shows it: exactly one character, the
// replacement character for bytes the code page does not define.
std::string ShownCharacter(std::string_view bytes, CodePage page) {
    std::string shown = DecodeCodePage(bytes, page);
    if (Utf8Characters(shown).size() != 1) shown = std::string(kReplacement);
    return shown;
}

std::string JoinedBytes(const std::vector<FieldText::Character>& characters) {
    std::string out;
    for (const FieldText::Character& c : characters) out += c.Bytes;
    return out;
}

// The characters of `bytes`, each with its bytes.
std::vector<FieldText::Character> CharactersOf(std::string_view bytes, CodePage page) {
    std::vector<FieldText::Character> out;
    for (std::string& c : CodePageCharacters(bytes, page)) {
        std::string shown = ShownCharacter(c, page);
        out.push_back({std::move(c), std::move(shown)});
    }
    return out;
}

// How many of `characters`, from the first, fit whole in `width` bytes.
std::size_t WholeWithin(const std::vector<FieldText::Character>& characters, std::size_t width) {
    std::size_t size = 0;
    std::size_t n = 0;
    while (n < characters.size() && size + characters[n].Bytes.size() <= width) size += characters[n++].Bytes.size();
    return n;
}

// Whole characters of `characters` within `width` bytes.
std::string WithinWidth(std::vector<FieldText::Character> characters, std::size_t width) {
    characters.resize(WholeWithin(characters, width));
    return JoinedBytes(characters);
}

// Whether `characters` joined read back as themselves in `page`: no byte
// of one runs into the next to make another character.
bool StandApart(const std::vector<FieldText::Character>& characters, CodePage page) {
    const std::vector<std::string> split = CodePageCharacters(JoinedBytes(characters), page);
    if (split.size() != characters.size()) return false;
    for (std::size_t i = 0; i < split.size(); ++i)
        if (split[i] != characters[i].Bytes) return false;
    return true;
}

}  // namespace

FieldText::FieldText(std::string_view bytes, std::size_t width, CodePage page)
    : original_(bytes), width_(width), page_(page) {
    Take(CharactersOf(bytes, page));
}

void FieldText::Take(std::vector<Character> characters) {
    characters_ = std::move(characters);
    bytes_ = JoinedBytes(characters_);
    // Whole characters within the width, so that the box shows what is
    // stored; a field that came longer keeps its bytes until it changes.
    if (bytes_.size() > width_ && bytes_ != original_) {
        characters_.resize(WholeWithin(characters_, width_));
        bytes_ = JoinedBytes(characters_);
    }
    shown_.clear();
    for (const Character& c : characters_) shown_ += c.Shown;
    history_.push_back(characters_);
}

std::optional<std::vector<FieldText::Character>> FieldText::AfterEdit(const TextEdit& edit) const {
    if (edit.At > characters_.size() || edit.Removed > characters_.size() - edit.At) return std::nullopt;
    const auto at = characters_.begin() + static_cast<std::ptrdiff_t>(edit.At);
    std::vector<Character> out(characters_.begin(), at);
    for (std::string_view c : Utf8Characters(edit.Inserted)) {
        // The bytes of a new character must show it again: the replacement
        // character, or one the code page lacks, has none.
        std::optional<std::string> bytes = EncodeCodePage(c, page_);
        if (!bytes || bytes->empty() || c == kReplacement || ShownCharacter(*bytes, page_) != c) return std::nullopt;
        out.push_back({std::move(*bytes), std::string(c)});
    }
    out.insert(out.end(), at + static_cast<std::ptrdiff_t>(edit.Removed), characters_.end());
    return out;
}

bool FieldText::Accepts(const TextEdit& edit) const {
    const std::optional<std::vector<Character>> after = AfterEdit(edit);
    if (!after || !StandApart(*after, page_)) return false;
    // Never more than the width; a field that came longer only gets shorter.
    const std::size_t size = JoinedBytes(*after).size();
    return size <= width_ || size <= bytes_.size();
}

bool FieldText::Apply(const TextEdit& edit) {
    if (!Accepts(edit)) return false;
    Take(*AfterEdit(edit));
    return true;
}

bool FieldText::Recall(std::string_view text) {
    for (auto state = history_.rbegin(); state != history_.rend(); ++state) {
        std::string shown;
        for (const Character& c : *state) shown += c.Shown;
        if (shown != text) continue;
        if (!StandApart(*state, page_)) return false;
        Take(*state);
        return true;
    }
    return false;
}

void FieldText::SetBytes(std::string_view bytes) { Take(CharactersOf(bytes, page_)); }

void FieldText::Follow(std::string_view text) {
    if (text == shown_) return;
    const TextEdit d = Difference(shown_, text);
    std::vector<Character> out(characters_.begin(), characters_.begin() + static_cast<std::ptrdiff_t>(d.At));
    for (std::string_view c : Utf8Characters(d.Inserted)) {
        std::optional<std::string> bytes = EncodeCodePage(c, page_);
        if (bytes && !bytes->empty() && c != kReplacement) out.push_back({std::move(*bytes), std::string(c)});
    }
    out.insert(out.end(), characters_.begin() + static_cast<std::ptrdiff_t>(d.At + d.Removed), characters_.end());
    if (!StandApart(out, page_)) out = CharactersOf(JoinedBytes(out), page_);
    Take(std::move(out));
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

namespace {

// The characters the boxes store, an empty box before a filled one a blank.
std::vector<FieldText::Character> BoxCharacters(const std::vector<const FieldText*>& boxes) {
    std::size_t used = boxes.size();
    while (used > 0 && boxes[used - 1]->Characters().empty()) --used;
    std::vector<FieldText::Character> out;
    for (std::size_t k = 0; k < used; ++k) {
        const auto& c = boxes[k]->Characters();
        if (c.empty()) out.push_back({" ", " "});
        out.insert(out.end(), c.begin(), c.end());
    }
    return out;
}

}  // namespace

bool BoxedFieldText::Storable(std::size_t k, const FieldText& box) const {
    std::vector<const FieldText*> boxes;
    for (std::size_t i = 0; i < boxes_.size(); ++i) boxes.push_back(i == k ? &box : &boxes_[i]);
    const std::vector<FieldText::Character> characters = BoxCharacters(boxes);
    return JoinedBytes(characters).size() <= width_ && StandApart(characters, box.Page());
}

bool BoxedFieldText::Accepts(std::size_t k, const TextEdit& edit) const {
    if (k >= boxes_.size()) return false;
    FieldText box = boxes_[k];
    return box.Apply(edit) && Storable(k, box);
}

bool BoxedFieldText::Apply(std::size_t k, const TextEdit& edit) {
    if (!Accepts(k, edit)) return false;
    boxes_[k].Apply(edit);
    return true;
}

bool BoxedFieldText::Recall(std::size_t k, std::string_view text) {
    if (k >= boxes_.size()) return false;
    FieldText box = boxes_[k];
    if (!box.Recall(text) || !Storable(k, box)) return false;
    boxes_[k] = std::move(box);
    return true;
}

void BoxedFieldText::Follow(std::size_t k, std::string_view text) {
    if (k >= boxes_.size()) return;
    FieldText box = boxes_[k];
    box.Follow(text);
    if (Storable(k, box)) boxes_[k] = std::move(box);
}

std::string BoxedFieldText::Store() const {
    std::vector<const FieldText*> boxes;
    for (const FieldText& b : boxes_) boxes.push_back(&b);
    std::string bytes = WithinWidth(BoxCharacters(boxes), width_);
    bytes.resize(width_, ' ');
    return bytes;
}

}  // namespace k26
