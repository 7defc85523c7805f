#pragma once
// The optional-functions dialog without its window: what each list offers,
// which option field each list edits, the channel list, the cascade of the
// display-mode list, and how the power-on message and password move between
// their stored fields and the dialog's boxes.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/list_helpers.h"
#include "core/option_record.h"

namespace k26 {

// The option lists, as the designer numbered them.
inline constexpr int kOptionListCount = 24;
inline constexpr int kOptionChannelList = 2;   // Opt1704, the channel list
inline constexpr int kOptionSubList = 18;      // Opt1702Sub, beside list 0
inline constexpr int kOptionFirstUnfilled = 19;  // 19..23: never filled, no field
inline constexpr int kOptionMessageBoxes = 7;

// "first", ..., "last" as decimal texts.
ListItems NumberTextItems(int first, int last);
// The language texts of these ids, in this order.
ListItems TextItems(std::initializer_list<int> ids);

// The items of option list `index` (not the channel list, which depends on
// the channels; nothing for 19 to 23 and outside the lists).
ListItems OptionListItems(int index);
// Whether list `index` is hidden from the design on (4, 6, 7, 13, 15, and
// 19 to 23). List 18 comes and goes with the display mode.
bool IsHiddenOptionList(int index);

// The option field that list `index` edits; nullptr for 19 to 23 and
// outside the lists. The list index is the stored value for every list but
// the channel list.
std::int16_t* OptionField(OptionRecord& options, int index);
std::int16_t OptionFieldValue(const OptionRecord& options, int index);

// What a stored value selects in a list of `count` items: the value itself
// when it names an item, else -1 (nothing is selected, and the value stays
// as it is unless the user picks an item).
int OptionListIndexOf(int value, int count);

// The channel list: every channel Id 1 to 202 in use, ascending, as its
// display number ("0" to "199"), "PA" or "PB"; the single item "0" when no
// channel is in use. Reads the working channel table.
ListItems OptionChannelItems();
// The text a stored Opt1704 selects: 200 "PA", 201 "PB", else its number.
std::string OptionChannelText(int value);
// What a picked channel item stores: "PA" 200, "PB" 201, else its number.
std::int16_t OptionChannelValue(std::string_view text);

// What a pick in the display-mode list (0 frequency, 1 channel, 2 name)
// does to the work-mode list (1) and the sub list (18). Picks only: loading
// shows the stored values as they are.
struct DisplayModeCascade {
    int WorkModeIndex = 0;      // selected in list 1
    bool WorkModeEnabled = true;
    int SubIndex = -1;          // selected in list 18; -1 keeps its selection
    bool SubVisible = false;
};
DisplayModeCascade CascadeOfDisplayMode(int displayModeIndex);
// Whether list 18 is shown and list 1 is enabled for a display-mode index.
inline bool SubListShown(int displayModeIndex) { return displayModeIndex == 1; }

// The password box's text (bytes): the stored text up to its NUL.
std::string PowerOnPasswordText(const FixedText<6>& password);
// The stored password: six characters as they are; a shorter text followed
// by a NUL and blanks (an empty box stores a NUL and five blanks).
FixedText<6> PowerOnPasswordField(std::string_view text);

// The power-on password check box: 1 ticks it, everything else does not.
inline bool PasswordBoxTicked(int stored) { return stored == 1; }

}  // namespace k26
