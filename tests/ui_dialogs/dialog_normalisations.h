#pragma once
// What a dialog may change in the data when it is closed without an edit:
// the working record and the channel table as packed bytes, and the one
// table of normalisations the editors make, each with its reason (the rule
// that makes it).
#include <cstdint>
#include <string>
#include <vector>

#include "core/state/data_state.h"

namespace k26::test {

enum class DialogAction { Cancel, Ok, Hidden };

struct DataSnapshot {
    RadioData Radio{};
    ChannelTable Channels{};
    bool operator==(const DataSnapshot& other) const;
};

// The working record and channel table as they are now.
DataSnapshot Snapshot();

// The slots of the channel table in use (the count, within the table).
std::size_t UsedSlots(const DataSnapshot& d);

// Which parts of the data differ, with the byte offsets inside each part.
std::string Differences(const DataSnapshot& expected, const DataSnapshot& actual);

// Applies to `expected` (the data before) every normalisation `dialog` makes
// when closed by `action` without an edit, field by field from the data
// before (values out of their range put right as the dialog's rules say,
// whatever the data holds); only the channel references and the channels a
// band refit moves are taken from the channel table after (`actual`).
void ApplyNormalisations(const std::string& dialog, DialogAction action, DataSnapshot& expected,
                         const DataSnapshot& actual);

// The dialogs (editor registry names) that the table has normalisations of.
std::vector<std::string> NormalisedDialogs();

// The 5-tone code-list store of one entry under the own ID `ownId`: the
// corrections of the show, then the code in its stored form ("E2"/"E6"
// codes and ANI codes take the own ID, every code the repeat form) with its
// length, the standard a name of the list (else 0), the name as shown.
void StoreFiveToneEntryAsOk(FiveToneEntry& entry, const std::string& ownId);

}  // namespace k26::test
