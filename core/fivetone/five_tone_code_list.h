#pragma once
// The 5-tone code list: how each entry is shown in the grid's columns 1 to 5,
// how it is stored back from them, the storing of one edited cell, and the
// rewrite of the codes that carry the own ID after it changed.
//
// Stored codes are hex digits with "E" for a repeat of the tone before it.
// Kinds recognised by their text (read through TrimAtNull):
//  - data message: "E1", the called ID, "E", then two hex digits a character
//    (at least 8 characters); never taken for any other kind;
//  - PTT-ID: "E6" and the own ID (at least 6 characters); "E2" codes are
//    tied to the own ID in the same way;
//  - ANI: IsSpecialFiveToneCode with the own ID;
//  - ordinary: every other code.
#include <string>
#include <string_view>

#include "core/records/five_tone_settings.h"
#include "core/texts/fixed_text.h"
#include "core/texts/fixed_text_fill.h"

namespace k26 {

// The characters of `s` from position `start` (1-based), at most `len` of
// them; an "E" is replaced by the character one position before it in `s`.
// An "E" in the first position has none and stays "E".
std::string Mid5ToneNoE(std::string_view s, int start, int len);

bool IsDataMessageCode(std::string_view code);
// An ANI code under that own ID; a data message never is one.
bool IsAniCode(std::string_view code, std::string_view ownId);

// The stored form of a code: data messages keep their message digits,
// ANI codes keep separator and own ID apart, others are repeat-coded.
std::string StoredFiveToneCode(std::string_view code, std::string_view ownId);

// The texts of grid columns 1 to 5 of one entry.
struct FiveToneRowTexts {
    std::string Kind;        // column 1: data-message label, "ANI", "PTTID" or ""
    std::string Code;        // column 2
    std::string Standard;    // column 3: standard name
    std::string ToneLength;  // column 4
    std::string Name;        // column 5 (UTF-8, as shown)
};

// Language texts of the data-message display (ids 60073 and 60084).
struct FiveToneRowLabels {
    std::string DataMessage;
    std::string Message;
};

// The grid row of an entry. Corrects the entry first, as the show does: a
// length above 40 becomes 0, a standard above 15 becomes 0, a tone length
// outside 30..100 becomes 70.
FiveToneRowTexts ShowFiveToneEntry(FiveToneEntry& entry, std::string_view ownId,
                                   const FiveToneRowLabels& labels);

// An ordinary code or a PTT-ID box as shown: the code with its blanks
// trimmed, cut to `length` characters or padded with "E" up to them.
std::string FiveToneCodeShown(const FixedText<40>& code, int length);

// Stores one entry from its grid row (columns 3 to 5) and the own ID. The
// code comes from the entry itself: "E2"/"E6" codes take the own ID, the
// "SelfID" token or the own ID of an ANI code is replaced by `ownId`, and
// the result is put in stored form; the length follows the code. The name
// keeps its stored bytes while the cell shows them unchanged, else follows
// the cell's text (StoreShownText): the characters the cell still shows
// keep their bytes, new ones take the code page of the interface.
void StoreFiveToneEntry(FiveToneEntry& entry, const FiveToneRowTexts& row, std::string_view ownId);

// The values of the in-grid editors when a cell is committed.
struct FiveToneCellEditors {
    std::string CodeText;      // Text3
    int StandardIndex = -1;    // Combo2
    std::string StandardText;
    int ToneLengthIndex = -1;  // Combo3
    std::string ToneLengthText;
    std::string NameBytes;     // Text6, as the name field would hold it
};

// Stores the editor of column `col` (2 to 5) into the entry and updates the
// row's cells; does nothing for another column. A list without a selection
// (a stored value it has no item for) changes nothing.
void SaveFiveToneCell(FiveToneEntry& entry, FiveToneRowTexts& row, int col,
                      const FiveToneCellEditors& editors, std::string_view ownId);

// After the own ID changed from `oldId` to `newId`: a PTT-ID or "E2" code
// carrying the old ID, or an ANI code under the old ID (separator kept),
// gets the new ID in plain digits. Every other code, and every other field,
// is left alone.
void RewriteFiveToneSelfId(FiveToneEntry& entry, std::string_view oldId, std::string_view newId);

// `text` into a fixed field, keeping the field's bytes when it already
// holds that text (TrimAtNull), else cut and NUL-ended as stored texts are.
template <std::size_t N>
void StoreFixedTextKeeping(FixedText<N>& field, std::string_view text) {
    if (TrimAtNull(field) != text) SetFixedText(field, text);
}

}  // namespace k26
