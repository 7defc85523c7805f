#pragma once
// What OK stores into a dialog's area when nothing was edited, field by
// field, by the rules of each dialog: a value its list has no item for
// shows and stores the list's first item (or the item the dialog's rule
// names), a value of a check box beyond 1 is cleared, a channel or code
// reference without its item stores what the list shows. The battery
// computes the expected data with these, whatever the data set holds
// (unprogrammed 0xFF bytes included).
#include "core/records/radio_data.h"
#include "dialog_normalisations.h"

namespace k26::test {

// The band dialog: each limit shown "#.00000", the band that most limits
// lie in chosen (ties and none: the lower band), every limit outside it
// put on its side's edge, a reversed pair put in order.
void StoreBandAsOk(BandLimits& band);

// The scan dialog; the priority channels are looked up in `table`.
void StoreScanAsOk(ScanSettings& scan, const DataSnapshot& table);

// The alarm dialog; the ID code and the emergency channel are looked up in
// the DTMF memories, the 5-tone list and the channel table of `data`.
void StoreAlertAsOk(AlertSettings& alert, const DataSnapshot& data);

// The keys dialog: a function above 20 is 0, and while `options` hold
// Opt1716 0 a short press holding function 10 is 0.
void StoreKeysAsOk(KeyFunctions& keys, const OptionRecord& options);

// The DTMF dialog's lists, own ID and code boxes.
void StoreDtmfAsOk(DtmfSettings& dtmf);

// The 2-tone dialog's lists and side tone (the tones and the decode pair
// are their own rules).
void StoreTwoToneListsAsOk(TwoToneSettings& twoTone);

}  // namespace k26::test
