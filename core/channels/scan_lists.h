#pragma once
// The item lists of the scan settings dialog and the rules between a stored
// scan value and a list index, without windows.
//
// The time lists are built from whole tenths (and 25 ms steps), never by
// adding a floating-point step, so each has exactly its number of items and
// its last item is exactly the end point.
#include <string>
#include <vector>

#include "core/helpers/list_helpers.h"
#include "core/records/channel_record.h"

namespace k26 {

// Stored value = list index + offset.
inline constexpr int kLookBackTimeOffset = 5;   // 0.5 s .. 5.0 s, 46 items
inline constexpr int kResumeDelayOffset = 1;    // 0.1 s .. 5.0 s, 50 items
inline constexpr int kWaitTimeOffset = 2;       // 50 ms .. 6375 ms, 254 items
inline constexpr int kWaitTimeStepMs = 25;

// "0.5", "0.6", ..., "5.0": the look-back times in seconds.
ListItems LookBackTimeItems();
// "0.1", "0.2", ..., "5.0": the resume delays in seconds.
ListItems ResumeDelayItems();
// "50", "75", ..., "6375": the wait times in milliseconds (value x 25 ms).
ListItems WaitTimeItems();

// Texts 2430 and 2431.
ListItems ScanModeItems();
// Text 2430; Priority1; Priority2; "Priority1 + Priority2" (text 2403 with
// "1" or "2" after it).
ListItems PriorityModeItems();
// Texts 2436 to 2439.
ListItems ScanTypeItems();

// The eight revert choices; the stored revert value indexes this list.
inline constexpr int kRevertMasterCount = 8;
ListItems RevertMasterItems();

// The master indexes the revert list offers under a priority mode, in their
// order: 0 gives 0, 1, 4, 5; 1 gives 0, 1, 2, 4, 5, 6; 2 gives 0, 1, 3, 4, 5,
// 7; 3 gives 0 to 7; any other mode (no selection) gives none.
std::vector<int> RevertIndexesOffered(int priorityMode);
// The master texts at those indexes.
ListItems RevertItemsOffered(const ListItems& master, int priorityMode);

// The priority-channel list: the display number (Id - 1) of every memory
// channel (Id 1 to 200) in the first `channelCount` slots of the table, each
// number once, sorted by value. The channels' Used flags are not looked at;
// PA, PB and the VFO never appear.
ListItems PriorityChannelItems(const ChannelTable& channels, int channelCount);

// The display text of a stored priority channel: Id 5 gives "4"; 0 (none)
// gives "-1", which no list holds.
std::string PriorityChannelText(int channelId);
// What a priority-channel list's text stores: the channel Id (display
// number + 1); 0 (none) for an empty or unusable text and for anything that
// is not a memory channel.
int PriorityChannelValue(const std::string& text);

}  // namespace k26
