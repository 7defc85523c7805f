/*
 * Turns five-tone list entries into the texts of their table row and back, and rewrites them when
 * the own ID changes. ShowFiveToneEntry clamps an entry's out-of-range length, standard and tone
 * length, then sorts its code into a data message (E1 head), a PTT ID (E6) or an ANI code and
 * builds the row from that. StoreFiveToneEntry writes a whole row back in stored form, and
 * SaveFiveToneCell writes back one edited cell. Codes that carry the own ID are rebuilt from the
 * ID passed in, so callers must pass the current one.
 */
#include "core/fivetone/five_tone_code_list.h"

#include <string>

#include "core/fivetone/five_tone_lists.h"
#include "core/fivetone/five_tone_standards.h"
#include "core/helpers/list_helpers.h"
#include "core/helpers/number_helpers.h"
#include "core/helpers/strict_number.h"
#include "core/texts/code_page.h"
#include "core/texts/code_text.h"
#include "core/texts/field_text.h"

namespace k26 {
namespace {

// A stored ANI code may end in this token in place of the own ID digits; HasSeparator and
// StoreFiveToneEntry count it as six characters.
constexpr std::string_view kSelfIdToken = "SelfID";
// The capacity of the code field: stored lengths are capped at it, and a larger length read from
// an entry is shown as zero.
constexpr std::size_t kMaxCodeLength = 40;

bool StartsWith(std::string_view s, std::string_view head) { return s.substr(0, head.size()) == head; }
bool EndsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// Only spaces count as blanks; an all-space or empty string gives an empty one.
std::string TrimBlanks(std::string_view s) {
    const std::size_t a = s.find_first_not_of(' ');
    if (a == std::string_view::npos) return {};
    const std::size_t b = s.find_last_not_of(' ');
    return std::string(s.substr(a, b - a + 1));
}

// The code of a field as the rules read it: cut at its NUL, blanks trimmed.
std::string CodeText(const FixedText<40>& code) { return TrimBlanks(TrimAtNull(code)); }

// Gives -1 for any character that is not a hex digit; both letter cases are accepted.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The characters of a data message after its 8-character head, two hex
// digits each, as the current code page shows them.
std::string DataMessageText(std::string_view c) {
    std::string bytes;
    // The loop stops before an odd last character, so for "E1234567414" only the pair "41" is
    // decoded.
    for (std::size_t i = 8; i + 1 < c.size(); i += 2) {
        const int hi = HexValue(c[i]);
        const int lo = HexValue(c[i + 1]);
        // A pair that is not hex shows as a byte the code pages do not
        // define rather than as a made-up character.
        bytes.push_back(static_cast<char>(hi < 0 || lo < 0 ? 0xFF : hi * 16 + lo));
    }
    return DecodeFieldText(bytes);
}

// An ANI code carries a separator in position 6: 11 characters with the own
// ID, 12 with the token.
bool HasSeparator(std::string_view ani) {
    // For example, a 12-character code ending in SelfID, or an 11-character one without it, has a
    // separator.
    return EndsWith(ani, kSelfIdToken) ? ani.size() == 12 : ani.size() == 11;
}

// The rest of a "E2"/"E6" code is that own ID, plain or in stored form.
bool CarriesOwnId(std::string_view code, std::string_view ownId) {
    // An empty own ID never matches, so nothing is rewritten from it. The second form is the ID
    // repeat-encoded after the code's second character.
    if (ownId.empty() || code.size() < 2) return false;
    const std::string_view rest = code.substr(2);
    return rest == ownId || rest == RepeatEncodeAfter(ownId, code.substr(1, 1));
}

std::string StandardName(int standard) {
    // An index outside the names list gives an empty name rather than failing.
    const ListItems& names = FiveToneStandardNames();
    return standard >= 0 && standard < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(standard)]
                                                                      : std::string();
}

}  // namespace

// Takes `len` characters from 1-based position `start` and skips positions outside `s`. Each 'E'
// after the first position shows as the character before it in `s`, so Mid5ToneNoE("12E45", 1, 5)
// gives "12245".
std::string Mid5ToneNoE(std::string_view s, int start, int len) {
    std::string out;
    for (int i = 0; i < len; ++i) {
        const long pos = static_cast<long>(start) + i;  // 1-based
        if (pos < 1 || pos > static_cast<long>(s.size())) continue;
        char c = s[static_cast<std::size_t>(pos - 1)];
        if (c == 'E' && pos >= 2) c = s[static_cast<std::size_t>(pos - 2)];
        out.push_back(c);
    }
    return out;
}

// Needs the two-character head plus at least six more characters, which matches the 8-character
// head that DataMessageText skips.
bool IsDataMessageCode(std::string_view code) { return code.size() >= 8 && StartsWith(code, "E1"); }

bool IsAniCode(std::string_view code, std::string_view ownId) {
    return !IsDataMessageCode(code) && IsSpecialFiveToneCode(code, ownId);
}

std::string StoredFiveToneCode(std::string_view code, std::string_view ownId) {
    // The data-message test looks at the code cut at its NUL, but the whole code is what gets
    // encoded.
    if (IsDataMessageCode(TrimAtNull(code))) return RepeatEncodeAfter(code, kNoPreviousTone);
    return EncodeFiveToneCode(code, ownId);
}

// Cuts or pads with 'E' to the given length: "123" with length 5 gives "123EE", and a negative
// length gives an empty code.
std::string FiveToneCodeShown(const FixedText<40>& code, int length) {
    std::string c = CodeText(code);
    const std::size_t n = length < 0 ? 0 : static_cast<std::size_t>(length);
    if (c.size() > n) c.resize(n);
    while (c.size() < n) c.push_back('E');
    return c;
}

FiveToneRowTexts ShowFiveToneEntry(FiveToneEntry& entry, std::string_view ownId,
                                   const FiveToneRowLabels& labels) {
    // The entry itself is corrected here, so a later store writes the clamped values back.
    if (entry.Length > kMaxCodeLength) entry.Length = 0;
    if (entry.Standard > 15) entry.Standard = 0;
    entry.ToneLength = static_cast<std::uint8_t>(CorrectedToneLength(entry.ToneLength));

    FiveToneRowTexts row;
    // An empty slot shows only the first standard and the default tone length 70; its code, kind
    // and name stay empty.
    if (entry.EmptyFlag != 0) {
        row.Standard = FiveToneStandardNames().front();
        row.ToneLength = "70";
        return row;
    }
    const std::string c = CodeText(entry.Code);
    bool special = false;
    if (c.size() > 1) {
        if (IsDataMessageCode(c)) {
            row.Kind = labels.DataMessage;
            // Shows five characters from position 3, after the E1 head, then eight spaces, the
            // message label and the decoded bytes.
            row.Code = Mid5ToneNoE(c, 3, 5) + std::string(8, ' ') + labels.Message + DataMessageText(c);
            special = true;
        } else {
            // A PTT ID code keeps an empty code column unless it also reads as ANI, in which case
            // the ANI branch overwrites its kind.
            if (c.size() >= 6 && StartsWith(c, "E6")) {
                row.Kind = "PTTID";
                special = true;
            }
            // The ANI test uses the code cut at its NUL but not trimmed, so blanks count toward
            // the 11 or 12 characters.
            const std::string s = TrimAtNull(entry.Code);
            if (IsAniCode(s, ownId)) {
                row.Kind = "ANI";
                row.Code = Mid5ToneNoE(s, 1, 5);
                // Position 6 (index 5) holds the separator character.
                if (HasSeparator(s)) row.Code.push_back(s[5]);
                special = true;
            }
        }
    }
    if (!special) row.Code = FiveToneCodeShown(entry.Code, entry.Length);
    row.Standard = StandardName(entry.Standard);
    row.ToneLength = std::to_string(entry.ToneLength);
    row.Name = DecodeFieldText(TrimAtNull(entry.Name));
    return row;
}

// Rebuilds the code from what the entry already holds, not from row.Code, replacing own-ID parts
// with `ownId` before encoding. A code of two characters or fewer is left as it is.
void StoreFiveToneEntry(FiveToneEntry& entry, const FiveToneRowTexts& row, std::string_view ownId) {
    std::string code = TrimAtNull(entry.Code);
    if (code.size() > 2) {
        if (StartsWith(code, "E2") || StartsWith(code, "E6")) code = code.substr(0, 2) + std::string(ownId);
        if (IsAniCode(code, ownId)) {
            // An ANI code drops its SelfID token, or else its last five characters. With own ID
            // "24680", "12345-67890" becomes "12345-24680" before encoding.
            const std::size_t cut = EndsWith(code, kSelfIdToken) ? kSelfIdToken.size() : 5;
            code = code.substr(0, code.size() - cut) + std::string(ownId);
        }
        code = StoredFiveToneCode(TrimBlanks(code), ownId);
        StoreFixedTextKeeping(entry.Code, code);
    }
    // The length follows the stored code, trimmed and capped at 40, whichever branch ran.
    entry.Length = static_cast<std::uint8_t>(std::min(TrimBlanks(TrimAtNull(entry.Code)).size(), kMaxCodeLength));
    // An unknown standard name falls back to index 0, and a tone length that is not a number falls
    // back to 70.
    entry.Standard = static_cast<std::uint8_t>(ComboIndexOf(FiveToneStandardNames(), row.Standard, 0));
    entry.ToneLength = static_cast<std::uint8_t>(CorrectedToneLength(ValOrDefault(row.ToneLength, 70)));
    StoreShownText(entry.Name, row.Name, UiCodePage());
}

void SaveFiveToneCell(FiveToneEntry& entry, FiveToneRowTexts& row, int col, const FiveToneCellEditors& editors,
                      std::string_view ownId) {
    // The columns are 2 code, 3 standard, 4 tone length and 5 name; any other column changes
    // nothing.
    switch (col) {
        case 2: {
            const std::string v = StoredFiveToneCode(editors.CodeText, ownId);
            StoreFixedTextKeeping(entry.Code, v);
            entry.Length = static_cast<std::uint8_t>(std::min(v.size(), kMaxCodeLength));
            // Clearing the code marks the slot empty, and any code marks it used.
            entry.EmptyFlag = v.empty() ? 1 : 0;
            row.Code = v;
            break;
        }
        case 3:
            // With no selection in the combo, the entry and the row stay unchanged.
            if (editors.StandardIndex < 0) return;
            entry.Standard = static_cast<std::uint8_t>(editors.StandardIndex);
            // Choosing a standard for a row without a tone length gives it the default 70.
            if (row.ToneLength.empty()) row.ToneLength = "70";
            entry.ToneLength = static_cast<std::uint8_t>(CorrectedToneLength(ValOrDefault(row.ToneLength, 70)));
            row.Standard = editors.StandardText;
            break;
        case 4:
            if (editors.ToneLengthIndex < 0) return;
            entry.ToneLength = static_cast<std::uint8_t>(CorrectedToneLength(ValOrDefault(editors.ToneLengthText, 70)));
            row.ToneLength = editors.ToneLengthText;
            break;
        case 5: {
            // An editor left as it opened keeps the name's bytes, a blank
            // before its NUL too.
            if (editors.NameBytes != TrimAtNull(entry.Name))
                StoreFixedTextKeeping(entry.Name, TrimAtNull(editors.NameBytes));
            row.Name = DecodeFieldText(TrimAtNull(entry.Name));
            break;
        }
        default: break;
    }
}

void RewriteFiveToneSelfId(FiveToneEntry& entry, std::string_view oldId, std::string_view newId) {
    std::string code = TrimAtNull(entry.Code);
    // A code of at most one non-blank character carries no ID.
    if (TrimBlanks(code).size() <= 1) return;
    const std::string before = code;
    if ((StartsWith(code, "E2") || StartsWith(code, "E6")) && CarriesOwnId(code, oldId))
        code = code.substr(0, 2) + std::string(newId);
    // ANI is judged under the old ID. The rebuilt code keeps the first five tones, with E
    // expanded, and the separator, followed by the new ID.
    if (IsAniCode(code, oldId)) {
        std::string rewritten = Mid5ToneNoE(code, 1, 5);
        if (HasSeparator(code)) rewritten.push_back(code[5]);
        code = rewritten + std::string(newId);
    }
    // Only a changed code is written, so an unaffected entry keeps its bytes.
    if (code != before) SetFixedText(entry.Code, code);
}

}  // namespace k26
