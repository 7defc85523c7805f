#pragma once
// The optional-functions dialog without its window: the channel list, the
// cascade of the display-mode list, and how the power-on message and
// password move between their stored fields and the dialog's boxes. What
// each list offers and edits is in the dialog's row table.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/helpers/list_helpers.h"
#include "core/records/option_record.h"

namespace k26 {

// The power-on message: one box a character.
inline constexpr int kOptionMessageBoxes = 7;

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

}  // namespace k26
