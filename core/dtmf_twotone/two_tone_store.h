#pragma once
// What the 2-tone settings dialog writes into the 2-tone record, without
// windows: the tone defaults of the load, the tones and the decode pair of
// the store, and the cells of the code grid. Texts are UTF-8 for showing;
// the tone texts are ASCII.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/records/two_tone_settings.h"

namespace k26 {

// The tone A to D a load puts in place of a stored tone whose high byte is
// 0 or 255 (no tone a radio would hold): 321.7, 928.1, 626.5, 2043.8 Hz.
inline constexpr std::array<std::uint16_t, 4> kDefaultToneTenths = {3217, 9281, 6265, 20438};

// The load's repairs of the settings: a side tone above 1 becomes 0, a tone
// A to D with high byte 0 or 255 becomes its default.
void RepairTwoToneSettings(TwoToneSettings& s);

// What the four tone boxes show: tones A to D in Hz with one decimal.
std::array<std::string, 4> ToneBoxTexts(const TwoToneSettings& s);

// Stores the tones and the decode settings from the four tone boxes and the
// chosen format, as OK does. Every box is read through ToneStoreText; the
// result is what the boxes show afterwards. ToneFre gets every tone (0.1 Hz,
// half to even, low byte first). The decode pair (DecodeFre1/2, high byte
// first) and its counts (9600000 / (2 x f), high byte first; 0 and 0 for
// the long formats) are always computed from the format's tones, so a
// stored count that does not follow its tone is put right.
std::array<std::string, 4> StoreTwoToneTones(TwoToneSettings& s, int format,
                                             const std::array<std::string, 4>& boxes);

// The decode pair and counts of a format for four tone texts already
// clamped (ToneStoreText).
struct TwoToneDecodeFields {
    BytePair Fre1{};
    BytePair Fre2{};
    BytePair Count1{};
    BytePair Count2{};
};
TwoToneDecodeFields DecodeFieldsOf(int format, const std::array<std::string, 4>& tones);

// --- The code grid: columns 1 (tone 1), 2 (tone 2) and 3 (name) ---

// The three cells of an entry's row: a code in use (EmptyFlag 0 and Count1
// not 0) shows tone 1, tone 2 when Count2 is not 0, and its name cut at its
// first NUL and right-trimmed (in the code page of the UI language); any
// other entry shows three empty cells.
std::array<std::string, 3> TwoToneRowCells(const TwoToneEntry& e);

// Commits the tone editor's text into column 1 or 2 of an entry. A text
// that is not a number empties the cell; in column 1 it empties the whole
// entry (EmptyFlag 1, counts and tones 0, the name an empty text) and
// `ClearsRow` is set, in column 2 only Count2 and Fre2 become 0. A number is
// kept in 288 to 3116 Hz; the tone gets its value in 0.1 Hz (half to even)
// and its count 9600000 / (16 x f); column 1 also marks the entry in use.
// `Cell` is the cell's new text, the stored tone with one decimal.
struct TwoToneCellResult {
    std::string Cell;
    bool ClearsRow = false;
};
TwoToneCellResult CommitToneCell(TwoToneEntry& e, int col, std::string_view text);

// Commits the name editor's bytes: cut at a NUL, right-trimmed, cut to 7
// and stored with the record's padding. Returns the cell's new text.
std::string CommitNameCell(TwoToneEntry& e, std::string_view bytes);

}  // namespace k26
