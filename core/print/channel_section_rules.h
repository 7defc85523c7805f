#pragma once
// The window-less rules of the channel section: which channels print in
// which order, how many a page holds, and the value texts of a block.
#include <cstdint>
#include <string>
#include <vector>

#include "core/channels/channel_texts.h"
#include "core/helpers/list_helpers.h"
#include "core/records/channel_record.h"

namespace k26 {

// At most five channel blocks share a page.
inline constexpr int kChannelBlocksPerPage = 5;
// A block is its heading line and ten rows.
inline constexpr int kChannelBlockLines = 11;

// Whether the next block goes on a new page when `blocksOnPage` blocks are
// on the current one: five fill a page, and on a short page a block that
// would run into the footer (`blockFits` false) goes on to the next. The
// first block of a page always stays on it.
bool ChannelBlockStartsPage(int blocksOnPage, bool blockFits);

// The ids of the first `count` slots of `table`, ascending. A count outside
// 0..203 (a damaged data set) is cut into that range.
std::vector<std::int16_t> SortedChannelIds(const ChannelTable& table, int count);

// The first of the first `count` slots holding `id`; nullptr when none does.
const ChannelRecord* FindChannel(const ChannelTable& table, int count, std::int16_t id);

// The number a block heading shows: id - 1 for 1..200, "PA", "PB", "VFO";
// the id itself for anything else.
std::string ChannelNumberText(std::int16_t id);

// Item `index` of a list; the stored number itself for an index the list
// has no item for, so that a damaged value shows rather than vanishes.
std::string ListEntryOrNumber(const ListItems& items, int index);

// The tone and signalling texts are core/channels/channel_texts.h's, as in the grid.

}  // namespace k26
