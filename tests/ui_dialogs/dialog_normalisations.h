#pragma once
// What a dialog may change in the data when it is closed without an edit:
// the working record and the channel table as packed bytes, and the one
// table of normalisations the editors make, each with its reason.
#include <cstdint>
#include <string>
#include <vector>

#include "core/data_state.h"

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
// the area may change.
void ApplyNormalisations(const std::string& dialog, DialogAction action, DataSnapshot& expected,
                         const DataSnapshot& actual);

}  // namespace k26::test
