/*
 * Builds the selection lists of the alarm dialog and converts an AlertSettings record to and from
 * the selections shown in them. ShowAlert turns each byte into an index within the AlertLists the
 * caller built, and StoreAlert turns the indices back into bytes. Both must get the same lists,
 * because the ID-code, emergency-channel and lone-worker values travel as item texts, not
 * positions. The ID-code list depends on which DTMF memories and 5-tone entries hold codes.
 */
#include "core/settings/alert_lists.h"

#include "core/channels/scan_lists.h"
#include "core/helpers/number_helpers.h"
#include "core/settings/option_lists.h"
#include "core/texts/lang_text.h"
#include "core/texts/text_items.h"

namespace k26 {
namespace {

// Gives empty text for -1 or any index past the end, which the parsers below turn into their
// fallback values.
std::string ItemAt(const ListItems& items, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < items.size() ? items[static_cast<std::size_t>(index)]
                                                                        : std::string();
}

int IndexOfText(const ListItems& items, std::string_view text) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i] == text) return static_cast<int>(i);
    }
    return -1;
}

// The item at `index`, the first item outside the list, none for an empty
// list: how every fixed list of the dialog shows its byte.
int IndexOrFirst(const ListItems& items, int index) {
    if (items.empty()) return -1;
    return index >= 0 && static_cast<std::size_t>(index) < items.size() ? index : 0;
}

// The equal item, else the first, none for an empty list.
int TextOrFirst(const ListItems& items, std::string_view text) {
    if (items.empty()) return -1;
    const int i = IndexOfText(items, text);
    return i < 0 ? 0 : i;
}

// A byte from a list whose index is the value less `offset`; nothing
// selected stores the value of item 0.
std::uint8_t ByteOfIndex(int index, int offset) { return static_cast<std::uint8_t>((index < 0 ? 0 : index) + offset); }

}  // namespace

ListItems AlarmTypeItems() { return TextItems({2630, 2631, 2632, 2633}); }

ListItems IdCodeTypeItems() { return {GetLangText(2436), "DTMF", "5Tone"}; }

ListItems AlertSecondsItems() { return NumberTextItems(1, 255); }

ListItems ChannelSelectItems() { return TextItems({2634, 2635}); }

// The first item is a text and the numbers follow from index 1 on, so the Cycle byte is stored as
// the index itself, with 0 meaning the text item.
ListItems CycleItems() {
    ListItems items{GetLangText(2636)};
    for (std::string& n : NumberTextItems(1, 255)) items.push_back(std::move(n));
    return items;
}

ListItems PreAlertTimeItems() { return NumberTextItems(1, 254); }

ListItems LoneWorkerTimeItems() { return NumberTextItems(5, 255); }

// Only codes in use are listed. A DTMF memory k with a non-zero Length shows as M(k+1), so with
// memories 0 and 5 filled the list is M1, M6. A 5-tone entry i with EmptyFlag 0 shows as i - 1. An
// empty 5-tone list still offers "0", while an empty DTMF list or any other type stays empty.
ListItems IdCodeItems(int idCodeType, const DtmfSettings& dtmf, const FiveToneSettings& fiveTone) {
    ListItems items;
    if (idCodeType == kIdCodeDtmf) {
        for (std::size_t k = 0; k < dtmf.Codes.size(); ++k) {
            if (dtmf.Codes[k].Length > 0) items.push_back("M" + std::to_string(k + 1));
        }
    } else if (idCodeType == kIdCodeFiveTone) {
        for (int i = 1; i <= static_cast<int>(kFiveToneEntryCount); ++i) {
            if (fiveTone.Entries[i].EmptyFlag == 0) items.push_back(std::to_string(i - 1));
        }
        if (items.empty()) items.push_back("0");
    }
    return items;
}

std::string IdCodeText(int idCodeType, int idCodeIndex) {
    if (idCodeType == kIdCodeDtmf) return "M" + std::to_string(idCodeIndex + 1);
    if (idCodeType == kIdCodeFiveTone) return std::to_string(idCodeIndex);
    return {};
}

// Reverses IdCodeText: for DTMF "M6" reads the digits after the first character and gives 5, while
// a 5-tone "42" gives 42.
int IdCodeIndexOfText(int idCodeType, std::string_view text) {
    if (text.empty()) return 0;
    long long index = 0;
    if (idCodeType == kIdCodeDtmf) index = static_cast<long long>(ValOrDefault(text.substr(1), 1)) - 1;
    else if (idCodeType == kIdCodeFiveTone) index = ValOrDefault(text, 0);
    // Only listed items come here; a byte is what the record can hold.
    return index >= 0 && index <= 255 ? static_cast<int>(index) : 0;
}

ListItems EmergencyChannelItems(const ChannelTable& channels, int channelCount) {
    // The same list as the scan dialog's priority channels.
    return PriorityChannelItems(channels, channelCount);
}

std::string EmergencyChannelText(int channelId) { return PriorityChannelText(channelId); }

int EmergencyChannelValue(std::string_view text) { return PriorityChannelValue(std::string(text)); }

int IdCodeSelection(const ListItems& idCodes, int idCodeType, int idCodeIndex) {
    return TextOrFirst(idCodes, IdCodeText(idCodeType, idCodeIndex));
}

// Time bytes are one above their index, so AlarmTime 10 selects index 9 and a byte of 0 falls back
// to index 0. The ID-code list is matched using the shown type index, so positions in the type
// list serve as the record's IdCodeType values. AutoDetect above 1 shows as 0.
AlertView ShowAlert(const AlertSettings& a, const AlertLists& l) {
    AlertView v;
    v.Lists[kAlarmType] = IndexOrFirst(l.Lists[kAlarmType], a.EmergencyAlarm);
    v.Lists[kIdCodeType] = IndexOrFirst(l.Lists[kIdCodeType], a.IdCodeType);
    v.Lists[kIdCode] = IdCodeSelection(l.Lists[kIdCode], v.Lists[kIdCodeType], a.IdCodeIndex);
    v.Lists[kAlarmTime] = IndexOrFirst(l.Lists[kAlarmTime], a.AlarmTime - 1);
    v.Lists[kTxTime] = IndexOrFirst(l.Lists[kTxTime], a.TxTime - 1);
    v.Lists[kRxTime] = IndexOrFirst(l.Lists[kRxTime], a.RxTime - 1);
    v.Lists[kChannelSelect] = IndexOrFirst(l.Lists[kChannelSelect], a.ChannelSelect);
    v.Lists[kEmergencyChannel] = TextOrFirst(l.Lists[kEmergencyChannel], EmergencyChannelText(a.EmergencyChannel));
    v.Lists[kCycle] = IndexOrFirst(l.Lists[kCycle], a.Cycle);
    v.AutoDetect = a.AutoDetect > 1 ? 0 : a.AutoDetect;
    // Matched by the byte's decimal text, so a value the list lacks selects the first item.
    v.LoneWorker[kPreAlertTime] = TextOrFirst(l.LoneWorker[kPreAlertTime], std::to_string(a.PreAlertTime));
    v.LoneWorker[kLoneWorkerTime] = TextOrFirst(l.LoneWorker[kLoneWorkerTime], std::to_string(a.LoneWorkerTime));
    return v;
}

AlertSettings StoreAlert(const AlertView& v, const AlertLists& l) {
    AlertSettings a;
    // With nothing selected (-1), the value of item 0 is stored. For the time lists with offset 1,
    // index 0 becomes 1, so a loaded 0 is saved back as 1.
    a.EmergencyAlarm = ByteOfIndex(v.Lists[kAlarmType], 0);
    a.IdCodeType = ByteOfIndex(v.Lists[kIdCodeType], 0);
    // The index comes from the selected item's text, not its position, because the list skips
    // unused codes: selection 1 of M1, M6 stores 5. An empty list gives empty text and so 0.
    a.IdCodeIndex = static_cast<std::uint8_t>(
        IdCodeIndexOfText(v.Lists[kIdCodeType], ItemAt(l.Lists[kIdCode], v.Lists[kIdCode])));
    a.AlarmTime = ByteOfIndex(v.Lists[kAlarmTime], 1);
    a.TxTime = ByteOfIndex(v.Lists[kTxTime], 1);
    a.RxTime = ByteOfIndex(v.Lists[kRxTime], 1);
    a.ChannelSelect = ByteOfIndex(v.Lists[kChannelSelect], 0);
    a.EmergencyChannel =
        static_cast<std::uint8_t>(EmergencyChannelValue(ItemAt(l.Lists[kEmergencyChannel], v.Lists[kEmergencyChannel])));
    a.Cycle = ByteOfIndex(v.Lists[kCycle], 0);
    a.AutoDetect = static_cast<std::uint8_t>(v.AutoDetect == 1 ? 1 : 0);
    // The lone-worker lists store the numbers their items read.
    a.PreAlertTime = static_cast<std::uint8_t>(
        ValOrDefault(ItemAt(l.LoneWorker[kPreAlertTime], v.LoneWorker[kPreAlertTime]), 1));
    a.LoneWorkerTime = static_cast<std::uint8_t>(
        ValOrDefault(ItemAt(l.LoneWorker[kLoneWorkerTime], v.LoneWorker[kLoneWorkerTime]), 5));
    return a;
}

AlarmTypeEnabling EnablingOfAlarmType(int alarmTypeIndex) {
    if (alarmTypeIndex == 0) return {true, false};
    return {false, true};
}

}  // namespace k26
