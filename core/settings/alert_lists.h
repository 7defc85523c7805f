#pragma once
// The emergency-alarm and lone-worker dialog without its window: the items
// of its lists, what a stored value selects, what the selections store, and
// which lists the alarm type leaves enabled.
//
// Unlike the option dialog, OK rewrites every alarm byte from the lists, so
// a value without an item is shown as the list's first item and stored as
// that item: the alarm record always leaves this dialog with values the
// radio knows. An emergency channel "none" (0) becomes the first listed
// channel that way; only an empty channel list stores 0.
#include <string>
#include <string_view>

#include "core/helpers/list_helpers.h"
#include "core/records/alert_settings.h"
#include "core/records/channel_record.h"
#include "core/records/dtmf_settings.h"
#include "core/records/five_tone_settings.h"

namespace k26 {

// The list indexes, as the designer numbered them.
enum AlertList : int {
    kAlarmType = 0,
    kIdCodeType = 1,
    kIdCode = 2,
    kAlarmTime = 3,
    kTxTime = 4,
    kRxTime = 5,
    kChannelSelect = 6,
    kAlarmGroup = 7,  // hidden, never filled
    kEmergencyChannel = 8,
    kCycle = 9,
    kAlertListCount = 10,
};
// The lone-worker lists (Combo2), hidden with their frame.
enum LoneWorkerList : int { kPreAlertTime = 0, kLoneWorkerTime = 1, kLoneWorkerListCount = 2 };

inline constexpr int kIdCodeNone = 0;
inline constexpr int kIdCodeDtmf = 1;
inline constexpr int kIdCodeFiveTone = 2;

ListItems AlarmTypeItems();       // texts 2630..2633
ListItems IdCodeTypeItems();      // text 2436, "DTMF", "5Tone"
ListItems AlertSecondsItems();    // "1".."255": alarm, Tx and Rx time
ListItems ChannelSelectItems();   // texts 2634, 2635
ListItems CycleItems();           // text 2636, then "1".."255"
ListItems PreAlertTimeItems();    // "1".."254"
ListItems LoneWorkerTimeItems();  // "5".."255"

// The ID codes offered for an ID code type: DTMF, "M1".."M16" for each code
// memory that holds digits; 5-tone, the number of each code-list entry that
// holds a code, or the single item "0" when none does; none, no item.
ListItems IdCodeItems(int idCodeType, const DtmfSettings& dtmf, const FiveToneSettings& fiveTone);
// The ID code item that selects a stored index: DTMF "M" index + 1, 5-tone
// the index itself; empty for type none.
std::string IdCodeText(int idCodeType, int idCodeIndex);
// What the selected ID code item stores: "M4" 3, 5-tone "17" 17, nothing
// selected (or type none) 0.
int IdCodeIndexOfText(int idCodeType, std::string_view text);

// The emergency-channel list: the display number (Id - 1) of every memory
// channel in the table, each once, sorted as numbers; PA, PB and the VFO
// never appear.
ListItems EmergencyChannelItems(const ChannelTable& channels, int channelCount);
// The item a stored channel Id selects ("4" for Id 5).
std::string EmergencyChannelText(int channelId);
// What a picked item stores: the channel Id; 0 when nothing is selected.
int EmergencyChannelValue(std::string_view text);

// The items of every list of the dialog, as its controls hold them.
struct AlertLists {
    ListItems Lists[kAlertListCount];
    ListItems LoneWorker[kLoneWorkerListCount];
};

// What the dialog shows: the selected index of every list (-1 none) and the
// lone-worker check box.
struct AlertView {
    int Lists[kAlertListCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    int LoneWorker[kLoneWorkerListCount] = {-1, -1};
    int AutoDetect = 0;
};
// The selection `list` shows for a stored ID code index among its items.
int IdCodeSelection(const ListItems& idCodes, int idCodeType, int idCodeIndex);
AlertView ShowAlert(const AlertSettings& alert, const AlertLists& lists);
// The record OK stores from what the lists show.
AlertSettings StoreAlert(const AlertView& view, const AlertLists& lists);

// Which lists the alarm type leaves enabled: type 0 only the alarm time,
// every other type the ID code type, ID code, Tx and Rx time instead.
struct AlarmTypeEnabling {
    bool AlarmTime = true;
    bool IdAndTxRx = false;
};
AlarmTypeEnabling EnablingOfAlarmType(int alarmTypeIndex);

}  // namespace k26
