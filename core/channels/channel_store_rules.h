#pragma once
// The window-less rules of showing and storing a channel in the channel
// editor: the Tx box shown from Rx, offset and shift direction; the PTT-ID
// padding; fitting the typed frequencies into the band and deriving the
// shift direction and offset from them. The dialog's table stores the
// fields of its lists and check boxes; the name boxes are on the kit's text
// path (core/texts/field_text.h).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/records/channel_record.h"
#include "core/texts/fixed_text_fill.h"

namespace k26 {

// What the Rx box holds when OK is pressed.
enum class RxEntry {
    Empty,       // deletes the channel (refused for the VFO)
    NotANumber,  // refused: the user is told and the dialog stays open
    Number,      // stored
};
RxEntry ClassifyRxEntry(std::string_view rxBox);

// The PTT-ID code with "0" appended until it has 5 characters ("" gives
// "00000", "7" gives "70000"); a longer code stays as it is.
std::string PadPttIdCode(std::string_view code);

// The Tx box of a shown channel: "" when the Rx box is empty; Rx minus the
// offset for shift index 1, Rx plus the offset for 2, else Rx itself;
// written with five decimals and no leading zeros ("99.52500", ".50000").
// Computed in whole 10 Hz units.
std::string TxBoxText(std::string_view rxBox, std::string_view offsetBox, int shiftIndex);

// `text` left-aligned in an N-byte field, blank-padded, cut to N.
template <std::size_t N>
FixedText<N> ToFixedText(std::string_view text) {
    FixedText<N> field;
    SetBlankPaddedText(field, text);
    return field;
}

// The frequencies of a channel being stored, from the Rx and Tx boxes. Rx
// and Tx are each fitted into their band and onto the raster (warning text
// 2001 for each one moved to an edge, Tx first being taken as the band's low
// edge when it is not a number; an empty or blank Tx box is the fitted Rx, a
// simplex channel); the fitted values, compared in 10 Hz units,
// give the shift direction; the offset is the distance between them, fitted
// once more against the Tx band from the fitted Rx.
struct FrequencyStore {
    std::string RxBoxText;      // the fitted Rx, "000.00000", shown in the Rx box
    std::string OffsetBoxText;  // |Tx - Rx|, "0.00000", put in the offset box
    std::int16_t ShiftDir = 0;  // 0 Tx = Rx, 1 Tx below Rx, 2 Tx above Rx
    FixedText<9> RxFreq{};
    FixedText<9> TxOffset{};
};
FrequencyStore FitChannelFrequencies(std::string_view rxBox, std::string_view txBox);

}  // namespace k26
