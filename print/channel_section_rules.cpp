/*
 * Turns channel records and tone settings into the texts of the channel section of the printed
 * report. Channels are split into pages by a fixed block count, ordered by id, and looked up by id
 * among the first `count` table entries. Tone and signalling settings become texts through lists
 * indexed by the stored value; an index out of range gives an empty or numeric text rather than
 * failing. The two list builders make DCS items that end in a letter, which ChannelToneText
 * replaces for inverted codes.
 */
#include "print/channel_section_rules.h"

#include <algorithm>

#include "core/value_tables.h"

namespace k26 {
namespace {

// An index out of range falls back to the first entry: for a size of 50, both 50 and -1 give 0.
int IndexOrZero(int index, std::size_t size) {
    return index >= 0 && index < static_cast<int>(size) ? index : 0;
}

// An index outside the list gives empty text rather than reading past the list's end.
std::string ItemAt(const ListItems& items, int index) {
    return index >= 0 && index < static_cast<int>(items.size()) ? items[static_cast<std::size_t>(index)]
                                                                 : std::string();
}

}  // namespace

int ChannelPageCount(int channelCount) {
    if (channelCount <= 0) return 0;
    // Ceiling division: with 4 blocks to a page, 9 channels take (9 + 3) / 4 = 3 pages.
    return (channelCount + kChannelBlocksPerPage - 1) / kChannelBlocksPerPage;
}

std::vector<std::int16_t> SortedChannelIds(const ChannelTable& table, int count) {
    // `count` is clamped to the table size, so a count that is negative or larger than the table
    // reads only rows that exist.
    const int n = std::clamp(count, 0, static_cast<int>(table.size()));
    std::vector<std::int16_t> ids;
    ids.reserve(static_cast<std::size_t>(n));
    for (int s = 0; s < n; ++s) ids.push_back(table[static_cast<std::size_t>(s)].Id);
    std::stable_sort(ids.begin(), ids.end());
    return ids;
}

const ChannelRecord* FindChannel(const ChannelTable& table, int count, std::int16_t id) {
    const int n = std::clamp(count, 0, static_cast<int>(table.size()));
    for (int s = 0; s < n; ++s) {
        // Where ids repeat, the first record wins. The pointer points into `table` and lives only
        // as long as the table's storage.
        if (table[static_cast<std::size_t>(s)].Id == id) return &table[static_cast<std::size_t>(s)];
    }
    return nullptr;
}

std::string ChannelNumberText(std::int16_t id) {
    // Memory-channel ids print one lower than stored, so an id of 5 within that range prints as 4.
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
    // Outside the list, the index itself becomes the text: index 12 in a 10-item list prints "12".
    return std::to_string(index);
}

std::string ChannelToneText(int toneType, int ctcss, int dcs, int dcsInvert, const ListItems& ctcssItems,
                            const ListItems& dcsItems, const std::string& noneText) {
    // The index is first forced into the tone-count range and then looked up in the list it was
    // given; a list shorter than that count gives empty text.
    if (toneType == kToneCtcss) return ItemAt(ctcssItems, IndexOrZero(ctcss, kCtcssToneCount));
    if (toneType == kToneDcs) {
        std::string code = ItemAt(dcsItems, IndexOrZero(dcs, kDcsCodeCount));
        // An inverted code has its last letter replaced by I, so an item such as "023N" prints as
        // "D023I"; an empty item prints as just "D".
        if (dcsInvert >= 1 && !code.empty()) code.back() = 'I';
        return "D" + code;
    }
    return noneText;
}

std::string ChannelSignallingText(const ChannelRecord& ch, const std::string& noneText) {
    switch (ch.SignalKind) {
        // The DTMF index prints one higher (index 0 as M1), while the two-tone and five-tone
        // indices print as stored.
        case kSignalDtmf: return "DTMF M" + std::to_string(ch.DtmfCodeIndex + 1);
        case kSignalTwoTone: return "2tone " + std::to_string(ch.TwoToneIndex);
        case kSignalFiveTone: return "5tone " + std::to_string(ch.FiveToneIndex);
        default: return noneText;
    }
}

ListItems ToneListCtcss() { return ListItems(kCtcssToneTexts.begin(), kCtcssToneTexts.end()); }

ListItems ToneListDcs() {
    ListItems items;
    items.reserve(kDcsCodeCount);
    for (int i = 0; i < static_cast<int>(kDcsCodeCount); ++i) items.push_back(DcsCodeText(i) + "N");
    return items;
}

}  // namespace k26
