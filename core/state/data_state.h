#pragma once
// The working data set and its saved copy: one state object reached through
// one accessor, so that every test can start from a fresh state.
#include "core/records/channel_record.h"
#include "core/records/embedded_info.h"
#include "core/records/radio_data.h"
#include "core/state/feature_switches.h"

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

    // The copy of Radio.Settings that the 2-tone and 5-tone dialogs and the
    // 5-tone builders edit; their OK copies it back whole.
    SettingsRecord SettingsEditCopy{};

    // The radio's dealer and service information; memory only.
    EmbeddedInfo Embedded{};

    // The one channel held by the grid's copy and cut; empty while its Used
    // is not 1. Lives for the whole run: a new data set keeps it.
    ChannelRecord ChannelClipboard{};

    // Which signalling editors are offered (Setting.ini).
    // Qualified: the field has the name of its type.
    ::k26::FeatureSwitches FeatureSwitches{};
};

DataState& Data();
// Puts every field back to its start value (all zero).
void ResetDataState();

}  // namespace k26
