#pragma once
// The items of every list of the channel editor, in the order the lists show
// them, and the few mappings between a stored value and a list item that are
// not plain "item i is value i". Window-less: the dialog fills its lists from
// these, and printing reads the same lists.
#include <string>
#include <string_view>

#include "core/helpers/list_helpers.h"
#include "core/records/two_tone_settings.h"
#include "core/records/five_tone_settings.h"

namespace k26 {

// Which signalling kinds the kind list offers (the feature switches).
struct SignallingOffered {
    bool Dtmf = false;
    bool TwoTone = false;
    bool FiveTone = false;
};

ListItems StepListItems();        // "2.5K" .. "50K"
ListItems BandwidthListItems();   // "25KHz", "20KHz", "12.5KHz"
ListItems PowerListItems();       // texts 1204, 1221, 1205
ListItems ToneTypeListItems();    // text 1206, "CTCSS", "DCS"
ListItems ScramblerListItems();   // texts 1755, 1756
ListItems PttIdModeListItems();   // texts 1755, 1765, 1766, 1767
ListItems SquelchModeListItems(); // texts 1784 .. 1788
ListItems ExtraDisplayListItems();// texts 1210 .. 1212, 1214 .. 1220
ListItems BusyLockListItems();    // text 1755, "Repeater", "Busy"
ListItems ShiftListItems();       // text 1210, "-", "+"
ListItems CtcssListItems();       // the 51 tones, "62.5" .. "254.1"
ListItems DcsListItems();         // "000" .. "777", item i = code value i
ListItems DtmfCodeListItems();    // "M1" .. "M16"

// Text 1206 first, then "DTMF", "2Tone" and "5Tone" for the kinds offered.
ListItems SignalKindListItems(SignallingOffered offered);
// The kind an item of the kind list stands for: "DTMF" 1, "2Tone" 2,
// "5Tone" 3, any other text (the no-signalling item) 0. The kind is carried
// by the text, not by the item's position.
int SignalKindOfText(std::string_view text);
// The item text of kind 1..3; "" for any other kind.
std::string_view SignalKindItemText(int kind);
// A stored kind 1..3 whose feature is switched off has no item: the list
// shows its first item, but the kind is kept (with its code and squelch mode)
// until the user changes the kind list. The kept kind, or 0 when the stored
// kind has its item or is none.
int KeptSignalKind(int storedKind, SignallingOffered offered);

// The code numbers whose entries are in use, as decimal texts in entry
// order: "0" for entry 1, "31" for entry 32 (2-tone), "99" for entry 100.
ListItems TwoToneCodeListItems(const TwoToneSettings& settings);
ListItems FiveToneCodeListItems(const FiveToneSettings& settings);

// The extra-display list has no item for the stored value 3: item i stands
// for the stored value i up to 2 and i + 1 above. A stored value without an
// item (3, below 0, above 10) shows item 0.
int ExtraDisplayItemOfValue(int stored);
// The stored value of item i (i <= 2: i; above: i + 1; no item: 0).
int ExtraDisplayValueOfItem(int item);

}  // namespace k26
