#pragma once
// Whether the working data differs from the saved copy. There is no
// modified flag: the working data is compared field by field with the data
// last saved, opened, read from the radio or built new.
#include "core/records/channel_record.h"

namespace k26 {

// The first used slot of the working table whose id equals the channel's;
// -1 when there is none.
int FindChannelSlotById(const ChannelRecord& channel);

// True when the user could lose an edit: a compared field of the working
// data differs from the saved copy. Channels are matched by id, so a
// different slot order alone is no change; texts compare as TrimAtNull shows
// them, codes over their stored lengths.
bool IsDataModified();
bool IsDataUnchanged();

}  // namespace k26
