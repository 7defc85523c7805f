#pragma once
// Operations on the working channel table (Data().Channels, of which
// Data().Radio.ChannelCount slots are used, densely and unsorted; every id at
// most once) and on the one-channel clipboard behind the grid's copy, cut
// and paste. Searches run over the used slots in storage order and stop at
// the first slot with the id. An absent id is never an error.
#include <cstdint>

#include "core/records/channel_record.h"

namespace k26 {

// The grid whose rows are the channels; the clipboard operations act only
// for it.
constexpr int kChannelGrid = 0;

// A used slot holds that id (whatever its Used flag).
bool ChannelIdExists(int id);
// The channel with that id exists and its Used is 1.
bool IsChannelUsed(int id);

// Removes the channel with that id; the later slots move down by one.
void DeleteChannel(int id);

// Grid 0 only: the channel with that id, when in use, goes whole into the
// clipboard; otherwise the clipboard becomes empty (only its Used := 0).
void CopyChannel(int grid, int id);
// Grid 0 only: as CopyChannel, then the copied channel is deleted.
void CutChannel(int grid, int id);
// Grid 0 only: the clipboard goes into the channel with that id (replacing
// it, or appended at the end of the table); an empty clipboard deletes the
// channel with that id instead.
void PasteChannel(int grid, int id);

// A blank channel: no frequency, offset 0, step 12.5 kHz, every flag 0.
ChannelRecord EmptyChannelRecord(int id);

// `id` when memory channel `id` exists, else the memory channel stored last
// in the table, else 0. PA, PB and the VFO never count.
int NearestValidChannelId(int id);

// `k` when 2-tone code number k (entry k + 1) holds a code, else the first
// number that holds one, else 0.
int ValidTwoToneIndex(int k);
// The same over the 100 5-tone code numbers.
int ValidFiveToneIndex(int k);

// Re-points the settings' channel references (priority channels, emergency
// channel, the option's channel) at existing channels.
void FixChannelRefs();
// Re-points every channel's 2-tone and 5-tone code number at an entry in
// use, then has the main window redraw its grid and caption.
void FixChannelSignallingRefs();
// Re-points the emergency alarm's 5-tone code number.
void FixAlertFiveToneRef();

}  // namespace k26
