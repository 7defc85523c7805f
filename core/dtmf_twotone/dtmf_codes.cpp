/*
 * Converts DTMF codes between the dialog's text boxes and the stored fields. Box text is filtered
 * to DTMF characters and capped at the field width, and stored codes are shown up to their length.
 * A box index selects a memory code, a PTT-ID code, or the kill or stun code. The own ID is kept
 * as three digits. ANI and PTT-ID codes are built from party, separator and own ID, so
 * RewriteDtmfSeparator and RewriteDtmfOwnId can find and replace those parts in a box that still
 * has one of the two built shapes.
 */
#include "core/dtmf_twotone/dtmf_codes.h"

#include <algorithm>

#include "core/texts/code_text.h"
#include "core/texts/fixed_text.h"
#include "core/texts/fixed_text_fill.h"

namespace k26 {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool AllDigits(std::string_view s) { return !s.empty() && std::all_of(s.begin(), s.end(), IsDigit); }

// Stored fields hold digits and A to F, while box text uses digits, A to D, * and #.
bool IsStoredDigit(char c) { return IsDigit(c) || (c >= 'A' && c <= 'F'); }

// The DTMF character `c` stands for in a box, or 0 for none.
char BoxChar(char c) {
    // Lower-case a to d become upper case; any other character outside the DTMF set maps to 0 and
    // is dropped.
    if (c >= 'a' && c <= 'd') return static_cast<char>(c - 'a' + 'A');
    if (IsDigit(c) || (c >= 'A' && c <= 'D') || c == '*' || c == '#') return c;
    return 0;
}

bool IsOwnId(std::string_view id) { return id.size() == kDtmfOwnIdDigits && AllDigits(id); }

// A separator is one character that is not a digit.
bool IsSeparator(std::string_view s) { return s.size() == 1 && !IsDigit(s[0]); }

// The text after the separator position when `box` has one of the two
// shapes with `separator` in it; npos when it has neither.
std::size_t SeparatorAt(std::string_view box, std::string_view separator) {
    if (!IsSeparator(separator)) return std::string_view::npos;
    // The 7-character shape is what BuildDtmfAniCode makes, such as "500*123" with the separator
    // at 3; the 4-character shape is BuildDtmfPttIdCode's "*123", with it at 0.
    if (box.size() == 7 && AllDigits(box.substr(0, 3)) && box[3] == separator[0]) return 3;
    if (box.size() == 4 && box[0] == separator[0]) return 0;
    return std::string_view::npos;
}

template <std::size_t N, class Code>
void StoreBox(std::string_view box, std::string_view shownAtLoad, FixedText<N>& field, Code& code) {
    // An unedited box keeps the stored bytes when the length is negative or the field is sound, so
    // opening the dialog and pressing OK changes nothing; an edited box, or an unedited box over
    // unsound bytes, is rewritten.
    if (box == shownAtLoad &&
        (code.Length < 0 || IsSoundDtmfCode(std::string_view(field.data(), N), code.Length))) {
        return;
    }
    // Example: box "12ab#x" into a field of 16 gives "12AB#" with Length 5.
    const std::string text = DtmfBoxText(box, N);
    code.Length = static_cast<std::int16_t>(text.size());
    SetFixedText(field, DtmfTextToCode(text));
}

}  // namespace

int DtmfBoxMaxLength(int box) {
    // Boxes from the kill box on hold short codes, so their limit is the short field's width.
    return box >= kDtmfKillBox ? static_cast<int>(sizeof(DtmfShortCode::Code))
                               : static_cast<int>(sizeof(DtmfCode::Code));
}

std::string DtmfBoxText(std::string_view text, std::size_t maxLength) {
    std::string out;
    for (char c : text) {
        // The cap counts kept characters only: "1-2-3-4" with maxLength 3 gives "123".
        if (out.size() >= maxLength) break;
        if (const char k = BoxChar(c)) out.push_back(k);
    }
    return out;
}

std::string DtmfCodeShown(std::string_view field, int length) {
    // A length of 0 or below shows an empty box. A length over the field is cut to the field. A
    // NUL ends the code early, so length 5 over "12" followed by a NUL shows only the first two
    // characters.
    const std::size_t n = length <= 0 ? 0 : std::min(field.size(), static_cast<std::size_t>(length));
    std::string_view digits = field.substr(0, n);
    const std::size_t nul = digits.find('\0');
    if (nul != std::string_view::npos) digits = digits.substr(0, nul);
    return DtmfCodeToText(digits);
}

bool IsSoundDtmfCode(std::string_view field, int length) {
    // A negative length or one over the field width is unsound; length 0 is sound, since no byte
    // needs checking.
    if (length < 0 || static_cast<std::size_t>(length) > field.size()) return false;
    const std::string_view digits = field.substr(0, static_cast<std::size_t>(length));
    return std::all_of(digits.begin(), digits.end(), IsStoredDigit);
}

void StoreDtmfCodeBox(std::string_view box, std::string_view shownAtLoad, DtmfCode& code) {
    StoreBox(box, shownAtLoad, code.Code, code);
}

void StoreDtmfCodeBox(std::string_view box, std::string_view shownAtLoad, DtmfShortCode& code) {
    StoreBox(box, shownAtLoad, code.Code, code);
}

namespace {

// One look-up for the const and the non-const record.
template <class Settings>
auto* CodeOfBox(Settings& s, int box) {
    if (box >= 0 && box < static_cast<int>(kDtmfCodeMemoryCount)) return &s.Codes[static_cast<std::size_t>(box)];
    if (box == kDtmfPttIdBotBox) return &s.PttIdBot;
    if (box == kDtmfPttIdEotBox) return &s.PttIdEot;
    // The cast gives the null branch the same pointer type as the other returns, which the deduced
    // return type requires; const settings yield const pointers.
    return static_cast<decltype(&s.PttIdBot)>(nullptr);
}

template <class Settings>
auto* ShortCodeOfBox(Settings& s, int box) {
    if (box == kDtmfKillBox) return &s.KillCode;
    if (box == kDtmfStunBox) return &s.StunCode;
    return static_cast<decltype(&s.KillCode)>(nullptr);
}

}  // namespace

DtmfCode* DtmfCodeOfBox(DtmfSettings& s, int box) { return CodeOfBox(s, box); }
const DtmfCode* DtmfCodeOfBox(const DtmfSettings& s, int box) { return CodeOfBox(s, box); }
DtmfShortCode* DtmfShortCodeOfBox(DtmfSettings& s, int box) { return ShortCodeOfBox(s, box); }
const DtmfShortCode* DtmfShortCodeOfBox(const DtmfSettings& s, int box) { return ShortCodeOfBox(s, box); }

std::string DtmfBoxShown(const DtmfSettings& s, int box) {
    if (const DtmfCode* c = DtmfCodeOfBox(s, box)) return DtmfCodeShown(c->Code, c->Length);
    if (const DtmfShortCode* c = DtmfShortCodeOfBox(s, box)) return DtmfCodeShown(c->Code, c->Length);
    // A box index that names no code shows an empty box.
    return {};
}

bool DtmfKillEqualsStun(std::string_view kill, std::string_view stun) {
    const std::string k = TrimAtNull(kill);
    // An empty kill code never counts as equal, even when the stun code is empty too.
    return !k.empty() && k == TrimAtNull(stun);
}

std::string PadDtmfThreeDigits(std::string_view text) {
    // Keeps at most three characters and pads on the right: "7" gives "700", and "12345" gives
    // "123".
    std::string id(text.substr(0, std::min(text.size(), kDtmfOwnIdDigits)));
    while (id.size() < kDtmfOwnIdDigits) id.push_back('0');
    return id;
}

std::string DtmfOwnIdShown(const FixedText<3>& stored) {
    const std::string s = TrimAtNull(stored);
    // Stored text that is empty or contains a non-digit shows as "000".
    return AllDigits(s) ? PadDtmfThreeDigits(s) : std::string(kDtmfOwnIdDigits, '0');
}

void StoreDtmfOwnId(std::string_view box, FixedText<3>& stored) {
    std::string digits;
    for (char c : box) {
        // Only digits are kept, so "1a2" stores "120", and a box without digits stores "000".
        if (IsDigit(c)) digits.push_back(c);
    }
    SetFixedText(stored, PadDtmfThreeDigits(digits));
}

std::string BuildDtmfAniCode(std::string_view party, std::string_view separator, std::string_view ownId) {
    // Example: party "5", separator "*" and own ID "123" give "500*123"; the own ID is used as
    // passed.
    return PadDtmfThreeDigits(party) + std::string(separator) + std::string(ownId);
}

std::string BuildDtmfPttIdCode(std::string_view separator, std::string_view ownId) {
    return std::string(separator) + std::string(ownId);
}

std::string RewriteDtmfSeparator(std::string_view box, std::string_view to, std::string_view ownId) {
    // The place of the separator in either shape: any character that is no
    // digit.
    std::size_t at = std::string_view::npos;
    // Unlike SeparatorAt, any non-digit is taken as the old separator, so a box built with an
    // earlier separator is still found.
    if (box.size() == 7 && AllDigits(box.substr(0, 3)) && !IsDigit(box[3])) at = 3;
    if (box.size() == 4 && !IsDigit(box[0])) at = 0;
    // The box changes only when the new separator is one non-digit and the tail is exactly the
    // three-digit own ID: "500#123" to "*" with own ID "123" gives "500*123".
    if (at == std::string_view::npos || !IsSeparator(to) || !IsOwnId(ownId) || box.substr(at + 1) != ownId) {
        return std::string(box);
    }
    std::string out(box);
    out[at] = to[0];
    return out;
}

std::string RewriteDtmfOwnId(std::string_view box, std::string_view separator, std::string_view from,
                             std::string_view to) {
    const std::size_t at = SeparatorAt(box, separator);
    // The current separator must stand in its place and the tail must equal the old ID: "500*123"
    // from "123" to "456" gives "500*456", and any other box comes back unchanged.
    if (at == std::string_view::npos || !IsOwnId(from) || !IsOwnId(to) || box.substr(at + 1) != from) {
        return std::string(box);
    }
    return std::string(box.substr(0, at + 1)) + std::string(to);
}

}  // namespace k26
