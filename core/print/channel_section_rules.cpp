/*
 * Decides channel-block page breaks and gives the order and heading texts of the channel section's
 * blocks. SortedChannelIds gives the print order, and FindChannel looks each id back up in the
 * same first count slots. ChannelNumberText and ListEntryOrNumber make the texts.
 */
#include "core/print/channel_section_rules.h"

#include <algorithm>

#include "core/channels/value_tables.h"

namespace k26 {

bool ChannelBlockStartsPage(int blocksOnPage, bool blockFits) {
    // An empty page always takes the block, even when it does not fit, so an oversized block
    // cannot cause an endless run of new pages.
    if (blocksOnPage <= 0) return false;
    return blocksOnPage >= kChannelBlocksPerPage || !blockFits;
}

std::vector<std::int16_t> SortedChannelIds(const ChannelTable& table, int count) {
    const int n = std::clamp(count, 0, static_cast<int>(table.size()));
    std::vector<std::int16_t> ids;
    ids.reserve(static_cast<std::size_t>(n));
    for (int s = 0; s < n; ++s) ids.push_back(table[static_cast<std::size_t>(s)].Id);
    // A duplicated id appears twice in the result, and FindChannel returns the same first slot for
    // both.
    std::stable_sort(ids.begin(), ids.end());
    return ids;
}

const ChannelRecord* FindChannel(const ChannelTable& table, int count, std::int16_t id) {
    const int n = std::clamp(count, 0, static_cast<int>(table.size()));
    for (int s = 0; s < n; ++s) {
        if (table[static_cast<std::size_t>(s)].Id == id) return &table[static_cast<std::size_t>(s)];
    }
    return nullptr;
}

std::string ChannelNumberText(std::int16_t id) {
    if (id >= kFirstMemoryChannelId && id <= kLastMemoryChannelId) return std::to_string(id - 1);
    switch (id) {
        case kChannelIdPA: return "PA";
        case kChannelIdPB: return "PB";
        case kChannelIdVFO: return "VFO";
        default: return std::to_string(id);
    }
}

std::string ListEntryOrNumber(const ListItems& items, int index) {
    if (index >= 0 && index < static_cast<int>(items.size())) return items[static_cast<std::size_t>(index)];
    return std::to_string(index);
}

}  // namespace k26
