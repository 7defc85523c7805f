/*
 * Keeps the working channel table and its one-record clipboard. Lookups scan the used slots for an
 * id. Deleting compacts the table, and pasting either replaces the record holding the id or
 * appends one. The Fix functions re-point settings and channel fields at channels and code entries
 * that exist, falling back to the last memory channel or the first used entry. Every clipboard
 * operation first checks the grid, so other grids leave table and clipboard untouched.
 */
#include "core/channels/channel_table.h"

#include <algorithm>
#include <cstddef>

#include "core/data/data_file.h"
#include "core/state/data_state.h"
#include "core/state/ui_services.h"

namespace k26 {
namespace {

// The used slot holding `id`, or -1.
int SlotOf(int id) {
    const DataState& d = Data();
    const std::size_t n = UsedSlots(d.Radio.ChannelCount);
    for (std::size_t i = 0; i < n; ++i) {
        if (d.Channels[i].Id == id) return static_cast<int>(i);
    }
    return -1;
}

template <typename Entries>
int ValidIndex(const Entries& entries, int k) {
    int first = -1;
    for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
        // Code number i is read at entries.at(i + 1), and entries whose EmptyFlag is set are
        // skipped. For example, if entries 1 and 2 are empty and entry 3 is used, asking for an
        // unused k = 5 returns 2.
        if (entries.at(i + 1).EmptyFlag != 0) continue;
        if (first < 0) first = i;
        if (i == k) return k;
    }
    // When every entry is empty, the result is 0.
    return first < 0 ? 0 : first;
}

// A priority or emergency channel reference: 0 stays none.
std::uint8_t FixedIdRef(std::uint8_t id) {
    // An id with no channel becomes the memory channel stored last in the table, or 0 when the
    // table has none.
    return id == 0 ? std::uint8_t{0} : static_cast<std::uint8_t>(NearestValidChannelId(id));
}

}  // namespace

bool ChannelIdExists(int id) { return SlotOf(id) >= 0; }

bool IsChannelUsed(int id) {
    const int s = SlotOf(id);
    return s >= 0 && Data().Channels[static_cast<std::size_t>(s)].Used == 1;
}

void DeleteChannel(int id) {
    const int s = SlotOf(id);
    // An absent id leaves the table and its count unchanged. A found slot also means n is at least
    // 1, so n - 1 below cannot go negative.
    if (s < 0) return;
    DataState& d = Data();
    const std::size_t n = UsedSlots(d.Radio.ChannelCount);
    // Later slots move down; the slot behind the new end keeps a stale copy
    // that is no longer part of the table.
    std::copy(d.Channels.begin() + s + 1, d.Channels.begin() + static_cast<std::ptrdiff_t>(n),
              d.Channels.begin() + s);
    d.Radio.ChannelCount = static_cast<std::int16_t>(n - 1);
}

void CopyChannel(int grid, int id) {
    if (grid != kChannelGrid) return;
    DataState& d = Data();
    const int s = SlotOf(id);
    if (s >= 0 && d.Channels[static_cast<std::size_t>(s)].Used == 1) {
        d.ChannelClipboard = d.Channels[static_cast<std::size_t>(s)];
    } else {
        // Only Used is cleared, and the other fields keep the last copied record. PasteChannel
        // looks at Used alone.
        d.ChannelClipboard.Used = 0;
    }
}

void CutChannel(int grid, int id) {
    if (grid != kChannelGrid) return;
    CopyChannel(grid, id);
    // A channel that is not in use empties the clipboard and stays in the table.
    if (IsChannelUsed(id)) DeleteChannel(id);
}

void PasteChannel(int grid, int id) {
    if (grid != kChannelGrid) return;
    DataState& d = Data();
    if (d.ChannelClipboard.Used != 1) {
        // Pasting an empty clipboard deletes the target. When the id has no slot, nothing changes.
        DeleteChannel(id);
        return;
    }
    const int s = SlotOf(id);
    if (s >= 0) {
        ChannelRecord& target = d.Channels[static_cast<std::size_t>(s)];
        target = d.ChannelClipboard;
        // The pasted record takes the target's id, so the table never gains a second copy of the
        // copied id.
        target.Id = static_cast<std::int16_t>(id);
        return;
    }
    // Ids are unique, so a full table holds every id and never gets here;
    // a table read with repeated ids could, and must not grow past its end.
    const std::size_t n = UsedSlots(d.Radio.ChannelCount);
    if (n >= kChannelTableSize) return;
    d.Channels[n] = d.ChannelClipboard;
    d.Channels[n].Id = static_cast<std::int16_t>(id);
    d.Radio.ChannelCount = static_cast<std::int16_t>(n + 1);
}

ChannelRecord EmptyChannelRecord(int id) {
    ChannelRecord r{};
    r.Id = static_cast<std::int16_t>(id);
    r.Used = 0;
    // The receive field is filled with the bytes of kNoFrequencyText, which is the no-frequency
    // marker the other code tests for.
    std::copy_n(kNoFrequencyText, r.RxFreq.size(), r.RxFreq.begin());
    r.TxOffset.fill('0');
    r.Name.fill(' ');
    r.Step = 5;
    r.PttIdCode.fill('0');
    return r;
}

int NearestValidChannelId(int id) {
    const DataState& d = Data();
    const std::size_t n = UsedSlots(d.Radio.ChannelCount);
    int last = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const int slotId = d.Channels[i].Id;
        // Ids outside the memory range are skipped. The fallback is the last memory channel in
        // storage order, not the numerically closest one. For example, with slots holding ids 3, 7
        // and 2, asking for an absent 9 returns 2.
        if (slotId < kFirstMemoryChannelId || slotId > kLastMemoryChannelId) continue;
        last = slotId;
        if (slotId == id) return id;
    }
    return last;
}

int ValidTwoToneIndex(int k) { return ValidIndex(Data().Radio.Settings.TwoTone.Entries, k); }

int ValidFiveToneIndex(int k) { return ValidIndex(Data().Radio.Settings.FiveTone.Entries, k); }

void FixChannelRefs() {
    SettingsRecord& s = Data().Radio.Settings;
    s.Scan.PriorityChannel1 = FixedIdRef(s.Scan.PriorityChannel1);
    s.Scan.PriorityChannel2 = FixedIdRef(s.Scan.PriorityChannel2);
    s.Alert.EmergencyChannel = FixedIdRef(s.Alert.EmergencyChannel);

    // The option stores channel id minus one, and here ids up to kChannelIdPB are accepted. The
    // fallback only yields memory channels, and 0 when there are none, which is stored as 0.
    const int id = s.Options.Opt1704 + 1;
    if (id >= kFirstMemoryChannelId && id <= kChannelIdPB && ChannelIdExists(id)) return;
    const int r = NearestValidChannelId(id);
    s.Options.Opt1704 = static_cast<std::int16_t>(r == 0 ? 0 : r - 1);
}

void FixChannelSignallingRefs() {
    DataState& d = Data();
    const std::size_t n = UsedSlots(d.Radio.ChannelCount);
    for (std::size_t i = 0; i < n; ++i) {
        ChannelRecord& c = d.Channels[i];
        // Only the code number of the channel's current signalling kind is corrected. The other
        // kinds' numbers are left as they are.
        if (c.SignalKind == 2) {
            c.TwoToneIndex = static_cast<std::int16_t>(ValidTwoToneIndex(c.TwoToneIndex));
        } else if (c.SignalKind == 3) {
            c.FiveToneIndex = static_cast<std::int16_t>(ValidFiveToneIndex(c.FiveToneIndex));
        }
    }
    Ui().ShowListByData();
}

void FixAlertFiveToneRef() {
    AlertSettings& a = Data().Radio.Settings.Alert;
    // The code number is only touched while the ID code type is 2.
    if (a.IdCodeType == 2) a.IdCodeIndex = static_cast<std::uint8_t>(ValidFiveToneIndex(a.IdCodeIndex));
}

}  // namespace k26
