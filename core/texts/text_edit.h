#pragma once
// One change of an edited text, as a text box knows it: where it was made,
// how much it removed and what it brought in. Positions and lengths count
// characters (code points) of UTF-8 texts.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace k26 {

struct TextEdit {
    std::size_t At = 0;       // characters in front of the change
    std::size_t Removed = 0;  // characters removed at `At`
    std::string Inserted;     // what took their place (UTF-8)
    bool operator==(const TextEdit&) const = default;
};

// The characters of a UTF-8 text, each as its bytes (a byte that starts no
// sequence is one of its own).
std::vector<std::string_view> Utf8Characters(std::string_view text);

// The text `edit` makes of `text`; nothing when the edit reaches beyond it.
std::optional<std::string> ApplyEdit(std::string_view text, const TextEdit& edit);

// The one edit that made `after` of `before`, told by where it began (the
// start of the selection before it, else the cursor) and where it left the
// cursor (behind what it inserted): every edit of a one-line box - a typed
// or pasted text in place of the selection or at the cursor, Backspace,
// Delete, a word deleted - leaves the text behind the cursor as it was.
// Nothing when `after` is no such edit of `before` (an undo, say).
std::optional<TextEdit> EditAt(std::string_view before, std::string_view after, std::size_t start,
                               std::size_t cursor);

// An edit that makes `after` of `before` with the least in between: the
// characters equal at either end count as kept. For a change the box
// cannot place, so it can be filtered; two equal characters next to each
// other make it ambiguous, which EditAt is not.
TextEdit Difference(std::string_view before, std::string_view after);

}  // namespace k26
