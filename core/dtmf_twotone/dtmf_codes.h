#pragma once
// The code boxes and the own ID of the DTMF settings dialog, without
// windows: what a stored code shows, what a box stores, the own-ID rules,
// the kill/stun check, and the two code shapes that the special-call builder
// makes and the separator and own-ID changes rewrite.
//
// Box texts are in display form ("*" and "#"); the record holds "E" and "F".
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/records/dtmf_settings.h"
#include "core/records/record_types.h"

namespace k26 {

// The dialog's code boxes: 0 to 15 the code memories, then these.
inline constexpr int kDtmfPttIdBotBox = 16;
inline constexpr int kDtmfPttIdEotBox = 17;
inline constexpr int kDtmfKillBox = 18;
inline constexpr int kDtmfStunBox = 19;
inline constexpr int kDtmfCodeBoxCount = 20;
// Boxes 0 to this one take built codes and follow the separator and own-ID
// changes; the kill and stun boxes never do.
inline constexpr int kDtmfLastCallCodeBox = kDtmfPttIdEotBox;
// How many characters the user can type into a box.
int DtmfBoxMaxLength(int box);

// The characters a box keeps: "0"-"9", "A"-"D", "*", "#", with "a"-"d"
// taken as "A"-"D"; every other character is dropped, and the text is cut to
// `maxLength` characters.
std::string DtmfBoxText(std::string_view text, std::size_t maxLength);

// The box text of a stored code: its first `length` characters (none for a
// negative length, at most the whole field), cut at the first NUL, in
// display form.
std::string DtmfCodeShown(std::string_view field, int length);
template <std::size_t N>
std::string DtmfCodeShown(const FixedText<N>& field, int length) {
    return DtmfCodeShown(std::string_view(field.data(), N), length);
}

// True when the record holds a code as the dialog would store it: a length
// from 0 to the field's width and that many digits "0"-"9", "A"-"F".
bool IsSoundDtmfCode(std::string_view field, int length);

// What OK stores from a code box. A box still showing what the load put in
// keeps the record exactly as it is, when that record is sound or has a
// negative length; otherwise the record takes the box: its DTMF characters
// (cut to the field), their count as the length, the field filled as every
// fixed-width text is.
void StoreDtmfCodeBox(std::string_view box, std::string_view shownAtLoad, DtmfCode& code);
void StoreDtmfCodeBox(std::string_view box, std::string_view shownAtLoad, DtmfShortCode& code);

// The record's code of box 0 to 17 (DtmfCode) or 18 and 19 (DtmfShortCode);
// null for any other box.
DtmfCode* DtmfCodeOfBox(DtmfSettings& settings, int box);
const DtmfCode* DtmfCodeOfBox(const DtmfSettings& settings, int box);
DtmfShortCode* DtmfShortCodeOfBox(DtmfSettings& settings, int box);
const DtmfShortCode* DtmfShortCodeOfBox(const DtmfSettings& settings, int box);
// What box 0 to 19 shows of the record.
std::string DtmfBoxShown(const DtmfSettings& settings, int box);

// Kill and stun must differ: true (refused) when the kill box is not empty
// and equals the stun box (trailing blanks and what follows a NUL aside).
bool DtmfKillEqualsStun(std::string_view kill, std::string_view stun);

// Own ID: three decimal digits.
inline constexpr std::size_t kDtmfOwnIdDigits = 3;
// `text` with "0" appended until it has three characters ("" gives "000",
// "7" gives "700"); a longer text is cut to three.
std::string PadDtmfThreeDigits(std::string_view text);
// What the own-ID box shows for the stored field: one to three decimal
// digits (nothing else, no blanks, signs or exponents) padded with "0"
// ("5" shows "500"); anything else shows "000".
std::string DtmfOwnIdShown(const FixedText<3>& stored);
// What OK stores from the own-ID box: its digits padded to three. Three
// digits fill the field exactly, so a valid stored ID shown unchanged is
// stored byte for byte as it was.
void StoreDtmfOwnId(std::string_view box, FixedText<3>& stored);

// The two shapes, in display form. ANI: the three-digit party code, the
// separator, the own ID ("123*456"); PTT-ID: the separator and the own ID
// ("*456"). The party code is padded with "0" to three digits.
std::string BuildDtmfAniCode(std::string_view party, std::string_view separator, std::string_view ownId);
std::string BuildDtmfPttIdCode(std::string_view separator, std::string_view ownId);

// A box text after the separator `to` was chosen: a code of either shape
// that ends in the own ID `ownId` and has a character that is no digit in
// the separator's place takes `to` there ("123A456" becomes "123#456",
// "A456" becomes "#456"); every other text is returned as it is.
std::string RewriteDtmfSeparator(std::string_view box, std::string_view to, std::string_view ownId);
// A box text after the own ID changed from `from` to `to`: a code of either
// shape that carries the separator and `from` takes `to`; every other text
// is returned as it is.
std::string RewriteDtmfOwnId(std::string_view box, std::string_view separator, std::string_view from,
                             std::string_view to);

}  // namespace k26
