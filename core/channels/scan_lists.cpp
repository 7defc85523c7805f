/*
 * Builds the scan dialog's item lists and maps stored scan values to list items and back. The time
 * lists count whole tenths or 25 ms steps starting from their offset, so list index plus offset is
 * the stored value. The revert list is a fixed master list of eight, filtered by the priority
 * mode. The priority-channel list and its two converters translate between channel Ids and display
 * numbers, which are Id minus one.
 */
#include "core/channels/scan_lists.h"

#include <algorithm>

#include "core/data/data_file.h"
#include "core/helpers/number_helpers.h"
#include "core/texts/lang_text.h"

namespace k26 {
namespace {

// Tenths of a second as "0.0" text: 5 gives "0.5", 50 gives "5.0".
std::string TenthsText(int tenths) { return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10); }

ListItems TenthsItems(int first, int last) {
    ListItems items;
    // The bounds are inclusive. From 5 to 50 that is 46 items, where item 0 is "0.5" and item 45
    // is "5.0".
    for (int t = first; t <= last; ++t) items.push_back(TenthsText(t));
    return items;
}

// The digit follows text 2403 directly, with no space between them.
std::string Priority(const char* which) { return GetLangText(2403) + which; }

}  // namespace

ListItems LookBackTimeItems() { return TenthsItems(kLookBackTimeOffset, 50); }

ListItems ResumeDelayItems() { return TenthsItems(kResumeDelayOffset, 50); }

ListItems WaitTimeItems() {
    ListItems items;
    // v = 2 gives "50" and v = 255 gives "6375", which makes 254 items.
    for (int v = kWaitTimeOffset; v <= 255; ++v) items.push_back(std::to_string(v * kWaitTimeStepMs));
    return items;
}

ListItems ScanModeItems() { return {GetLangText(2430), GetLangText(2431)}; }

ListItems PriorityModeItems() {
    return {GetLangText(2430), Priority("1"), Priority("2"), Priority("1") + " + " + Priority("2")};
}

ListItems ScanTypeItems() { return {GetLangText(2436), GetLangText(2437), GetLangText(2438), GetLangText(2439)}; }

ListItems RevertMasterItems() {
    // The talkback suffix marks master items 1, 6 and 7.
    const std::string talkback = " + " + GetLangText(2433);
    return {
        GetLangText(2432),
        GetLangText(2432) + talkback,
        Priority("1"),
        Priority("2"),
        GetLangText(2434),
        GetLangText(2435),
        Priority("1") + talkback,
        Priority("2") + talkback,
    };
}

std::vector<int> RevertIndexesOffered(int priorityMode) {
    switch (priorityMode) {
        // Items 2, 3, 6 and 7 name priority channels. Each mode offers only the ones whose
        // priority channel the mode uses.
        case 0: return {0, 1, 4, 5};
        case 1: return {0, 1, 2, 4, 5, 6};
        case 2: return {0, 1, 3, 4, 5, 7};
        case 3: return {0, 1, 2, 3, 4, 5, 6, 7};
        default: return {};
    }
}

ListItems RevertItemsOffered(const ListItems& master, int priorityMode) {
    ListItems items;
    for (int i : RevertIndexesOffered(priorityMode)) {
        // An index past a shorter master list is dropped, so the result can hold fewer items.
        if (static_cast<std::size_t>(i) < master.size()) items.push_back(master[static_cast<std::size_t>(i)]);
    }
    return items;
}

ListItems PriorityChannelItems(const ChannelTable& channels, int channelCount) {
    std::vector<int> numbers;
    const std::size_t n = UsedSlots(channelCount);
    for (std::size_t i = 0; i < n; ++i) {
        const int id = channels[i].Id;
        // Only memory channels can be priority channels; an Id below 1 from
        // a damaged file names none.
        if (id < kFirstMemoryChannelId || id > kLastMemoryChannelId) continue;
        // The find keeps each number once, even if a damaged table repeats an Id. The sort then
        // orders the numbers by value, not as text.
        if (std::find(numbers.begin(), numbers.end(), id - 1) == numbers.end()) numbers.push_back(id - 1);
    }
    std::sort(numbers.begin(), numbers.end());
    ListItems items;
    items.reserve(numbers.size());
    for (int number : numbers) items.push_back(std::to_string(number));
    return items;
}

std::string PriorityChannelText(int channelId) { return std::to_string(channelId - 1); }

int PriorityChannelValue(const std::string& text) {
    // The sum is formed in long long, so adding 1 cannot overflow. For example, "4" gives Id 5,
    // and an empty text or "-1" (from Id 0) gives Id 0, which falls outside the range and stores
    // 0.
    const long long id = static_cast<long long>(ValOrDefault(text, -1)) + 1;
    return id >= kFirstMemoryChannelId && id <= kLastMemoryChannelId ? static_cast<int>(id) : 0;
}

}  // namespace k26
