#pragma once
// The default values of every settings section of a new data set. Each
// function sets the fields it names and leaves the others as they are (the
// names of the code-list entries, for instance, survive a new data set).
#include "core/records/radio_data.h"
#include "core/records/settings_records.h"

namespace k26 {

// Key functions 0 to 14 := 0.
void ClearHeaderBytes(KeyFunctions& keys);
// DTMF codes blank, timings and characters at their defaults.
void DefaultDtmfSettings(DtmfSettings& dtmf);
// The 24 header bytes of the 2-tone settings.
void DefaultTwoToneHeader(TwoToneSettings& twoTone);
// 5-tone header, user tone table, information codes and code lists, 2-tone
// code list, and the 5-tone decode time of the data.
void DefaultSignalling(RadioData& data);
void DefaultOptionRecord(OptionRecord& options);
void DefaultScanBlock(ScanSettings& scan);
void DefaultAlertBlock(AlertSettings& alert);
void ClearCommBook(CommBook& book);

// All of the above in that order.
void SetAllDefaults(RadioData& data);

}  // namespace k26
