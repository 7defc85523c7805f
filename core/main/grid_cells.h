#pragma once
// The texts of the channel grid, derived from the channel records alone: row
// labels, header ids, the hidden lookup lists, and the cell rules of one row.
// Kept free of widgets so that every rule can be checked on its own.
#include <array>
#include <string>
#include <string_view>

#include "core/channels/channel_texts.h"
#include "core/records/channel_record.h"
#include "core/helpers/list_helpers.h"

namespace k26 {

// Geometry of the channel grid: row 0 the header, rows 1..203 the channel
// ids, column 0 the labels, column 11 an always empty filler.
inline constexpr int kGridRows = 204;
inline constexpr int kGridCols = 12;
inline constexpr int kGridLastChannelRow = 203;
inline constexpr int kGridFillerCol = 11;

// The hidden lists of the main window: the tone lists of
// core/channels/channel_texts.h and the step texts by stored step index (10).
ListItems StepListTexts();

struct GridLookups {
    ListItems Ctcss;
    ListItems Dcs;
    ListItems Steps;
};

// Which refresh writes the row: the bandwidth column shows an out-of-range
// value differently in the two.
enum class GridRefresh { Full, OneRow };

// The label of row r: "0".."199" for ids 1..200, "PA", "PB", "VFO" for 201
// to 203; "" for row 0 and any other row.
std::string GridRowLabel(int row);

// The header text of column c (0..11) in the current language; column 8 and
// 9 have two lines. "" for column 11.
std::string GridHeaderText(int col);

// The Tx column: the Rx text moved by the record's offset below (ShiftDir 1)
// or above (2) it, "#.00000" (no leading zeros, ".60000" below 1 MHz); the Rx
// text unchanged for every other direction and for an Rx text that is not a
// number (an empty channel).
std::string TxCellText(std::string_view rxText, const ChannelRecord& ch);

// One tone column: CTCSS text, "D" + DCS code with its last letter "I" when
// inverted, or text 1206. A stored index outside its list counts as 0.
std::string ToneCellText(int toneType, int ctcss, int dcs, int dcsInvert, const GridLookups& lists);

// The signalling column: "DTMF M<n+1>", "2tone <n>", "5tone <n>" or text
// 1206. A negative code number counts as 0.
std::string SignallingCellText(const ChannelRecord& ch);

// Cells 1..10 of the row of `ch` (element 0 is column 1).
std::array<std::string, 10> ChannelRowTexts(const ChannelRecord& ch, const GridLookups& lists,
                                            GridRefresh refresh);

// The main window's caption: "K_26[<product>:<band>][<text 2012>:<file>]".
std::string MainCaption(std::string_view productName, std::string_view bandInfo,
                        std::string_view fileName);

// A channel id that has a row of its own.
constexpr bool IsGridChannelRow(int id) { return id >= 1 && id <= kGridLastChannelRow; }

}  // namespace k26
