#pragma once
// The working data set and its saved copy: one state object reached through
// one accessor, so that every test can start from a fresh state.
#include "core/channel_record.h"
#include "core/embedded_info.h"
#include "core/radio_data.h"

namespace k26 {

struct DataState {
    // What the user edits: the configuration record and the channel table
    // (kept dense and unsorted; Radio.ChannelCount slots are used).
    RadioData Radio{};
    ChannelTable Channels{};

    // The data last saved, opened, read from the radio or built new; the
    // data counts as modified when the working data differs from it.
    RadioData SavedRadioData{};
    ChannelTable SavedChannels{};

    // The radio's dealer and service information; memory only.
    EmbeddedInfo Embedded{};
};

DataState& Data();
// Puts every field back to its start value (all zero).
void ResetDataState();

}  // namespace k26
