/*
 * Conversions between the optional-functions dialog's boxes and the option record; the channel
 * text and value functions are inverses for PA, PB and plain numbers.
 */
#include "core/settings/option_lists.h"

#include "core/channels/channel_table.h"
#include "core/helpers/number_helpers.h"
#include "core/records/channel_record.h"
#include "core/texts/fixed_text.h"
#include "core/texts/fixed_text_fill.h"

namespace k26 {

ListItems OptionChannelItems() {
    ListItems items;
    // Ids run up to PB, so PA and PB are listed when in use, shown through OptionChannelText as
    // "PA" and "PB".
    for (int id = kFirstMemoryChannelId; id <= kChannelIdPB; ++id) {
        if (!IsChannelUsed(id)) continue;
        items.push_back(OptionChannelText(id - 1));
    }
    if (items.empty()) items.push_back("0");
    return items;
}

std::string OptionChannelText(int value) {
    if (value == kChannelIdPA - 1) return "PA";
    if (value == kChannelIdPB - 1) return "PB";
    return std::to_string(value);
}

std::int16_t OptionChannelValue(std::string_view text) {
    if (text == "PA") return kChannelIdPA - 1;
    if (text == "PB") return kChannelIdPB - 1;
    // Any other text is read as a number with 0 as the default.
    return Int16OrDefault(text, 0);
}

DisplayModeCascade CascadeOfDisplayMode(int displayModeIndex) {
    switch (displayModeIndex) {
        // Channel mode: the work mode is set to 1 and disabled, and the sub list is shown with its
        // selection kept.
        case 1: return {1, false, -1, true};
        case 2: return {1, true, 0, false};
        default: return {0, true, 0, false};
    }
}

std::string PowerOnPasswordText(const FixedText<6>& password) { return TrimAtNull(password); }

FixedText<6> PowerOnPasswordField(std::string_view text) {
    FixedText<6> field{};
    SetFixedText(field, text);
    return field;
}

}  // namespace k26
