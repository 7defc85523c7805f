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

// Which parts of the data differ, with the byte offsets inside each part.
std::string Differences(const DataSnapshot& expected, const DataSnapshot& actual);

// Applies to `expected` (the data before) every normalisation `dialog` makes
// when closed by `action` without an edit. A normalisation of a whole area
// (values out of their range put right) takes that area from `actual`: only
// the area may change. The others are computed from the data before (and,
// for the channel references, from the channel table after).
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
