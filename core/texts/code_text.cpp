/*
 * Converts DTMF and 5-tone codes between their stored and shown forms. For DTMF, the stored E and
 * F are shown as * and #. Repeat encoding replaces a character equal to the one just emitted with
 * E. RepeatEncodeAfter can also compare the first character with a previous tone.
 * EncodeFiveToneCode uses the plain RepeatEncode only for codes that IsSpecialFiveToneCode
 * accepts.
 */
#include "core/texts/code_text.h"

#include "core/texts/fixed_text.h"

namespace k26 {
namespace {

std::string Replace2(std::string_view s, char from1, char to1, char from2, char to2) {
    std::string out(s);
    for (char& c : out) {
        if (c == from1) {
            c = to1;
        } else if (c == from2) {
            c = to2;
        }
    }
    return out;
}

bool IsHexLetter(char c) { return (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

bool EndsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

}  // namespace

// Only E and F are mapped; a * or # already present, and any lowercase letter, pass through
// unchanged.
std::string DtmfCodeToText(std::string_view stored) { return Replace2(stored, 'E', '*', 'F', '#'); }

std::string DtmfTextToCode(std::string_view shown) { return Replace2(shown, '*', 'E', '#', 'F'); }

std::string RepeatEncodeAfter(std::string_view code, std::string_view previous) {
    if (code.empty()) return {};
    // The previous tone is coded along with the code, so that the code's first
    // digit is compared with it, and dropped again afterwards. (An empty
    // previous tone puts nothing in front and so means none as well.)
    const bool prefixed = previous != kNoPreviousTone;
    // Example: previous "3" and code "345" give s = "3345", then "3E45", and after the prefix is
    // erased, "E45".
    std::string s = prefixed ? std::string(previous) : std::string();
    s += TrimAtNull(code);
    // A code made only of characters that TrimAtNull removes, with no previous tone, yields an
    // empty string here.
    if (s.empty()) return {};

    // The test is on s, so a previous tone of E followed by a code starting with 1 also keeps the
    // tail. From the 9th character of s on, nothing is replaced.
    const bool keepTail = s.size() >= 2 && s[0] == 'E' && s[1] == '1';
    std::string out;
    out.reserve(s.size());
    out.push_back(s[0]);
    for (std::size_t i = 1; i < s.size(); ++i) {
        // i is 0-based: positions above the 8th are i >= 8.
        if (keepTail && i >= 8) {
            out.push_back(s[i]);
        } else {
            // The comparison is with the last emitted character, not the last input one: "1111"
            // gives "1E1E", because a 1 after an E is no repeat.
            out.push_back(s[i] == out.back() ? 'E' : s[i]);
        }
    }
    if (prefixed) out.erase(0, previous.size());
    return out;
}

std::string RepeatEncode(std::string_view code) {
    if (code.empty()) return {};
    // Only an 11-character code keeps its 6th and 7th characters as they are. Every other length
    // is repeat-encoded throughout.
    const bool ani = code.size() == 11;
    std::string out;
    out.reserve(code.size());
    out.push_back(code[0]);
    for (std::size_t i = 1; i < code.size(); ++i) {
        // 0-based 5 and 6 are the 6th and 7th characters.
        if (ani && (i == 5 || i == 6)) {
            out.push_back(code[i]);
        } else {
            out.push_back(code[i] == out.back() ? 'E' : code[i]);
        }
    }
    return out;
}

bool IsSpecialFiveToneCode(std::string_view code, std::string_view ownId) {
    const std::size_t n = code.size();
    if (n <= 9) return false;

    bool needsHexLetter = false;
    if (EndsWith(code, "SelfID")) {
        if (n == 11) return true;
        if (n != 12) return false;
        needsHexLetter = true;
    } else {
        // Example: ownId "12234" is accepted as "12234", or as "12E34", its repeat-encoded form.
        if (ownId.size() != 5) return false;
        const std::string_view last5 = code.substr(n - 5);
        // n is at least 10 here, so n - 6 is a valid index. before is the character just ahead of
        // the last five, used as the previous tone.
        const std::string_view before = code.substr(n - 6, 1);
        const bool candidate = last5 == ownId || last5 == RepeatEncodeAfter(ownId, kNoPreviousTone) ||
                               last5 == RepeatEncodeAfter(ownId, before);
        if (!candidate) return false;
        // Ten characters need nothing more. Eleven also need a hex letter (A to F, in either case)
        // as the 6th character, which for this length is the character before the last five.
        if (n == 10) return true;
        if (n != 11) return false;
        needsHexLetter = true;
    }
    return needsHexLetter && IsHexLetter(code[5]);
}

std::string EncodeFiveToneCode(std::string_view code, std::string_view ownId) {
    // For every other code, the repeat encoding starts with no previous tone.
    return IsSpecialFiveToneCode(code, ownId) ? RepeatEncode(code) : RepeatEncodeAfter(code, kNoPreviousTone);
}

}  // namespace k26
