/*
 * Tests the lists and fields of the options dialog: the channel list built from the data's used
 * channels, and the text and value of each channel item. It also checks the cascade a display-mode
 * choice sets off and the stored form of the power-on password.
 */
#include "core/settings/option_lists.h"

#include <gtest/gtest.h>

#include <string>

#include "core/channels/channel_table.h"
#include "core/state/data_state.h"
#include "core/state/program_state.h"
#include "core/texts/fixed_text_fill.h"
#include "support/core_test_fixture.h"

namespace k26 {
namespace {

class OptionListTexts : public test::CoreTest {
protected:
    // Records are written from index 0 and the channel count becomes their number, so records left
    // past it by an earlier case fall outside the count.
    static void SetChannels(std::initializer_list<std::pair<int, int>> idUsed) {
        std::size_t n = 0;
        for (auto [id, used] : idUsed) {
            ChannelRecord ch = EmptyChannelRecord(id);
            ch.Used = static_cast<std::int16_t>(used);
            Data().Channels[n++] = ch;
        }
        Data().Radio.ChannelCount = static_cast<std::int16_t>(n);
    }
};

TEST_F(OptionListTexts, ChannelListHoldsTheUsedChannelsAscending) {
    struct Case {
        const char* what;
        std::initializer_list<std::pair<int, int>> channels;
        ListItems items;
    };
    // A channel of Id n shows as n minus 1, Ids 201 and 202 show as PA and PB, and Id 203 is never
    // listed. With no used channel the list still holds "0".
    const Case cases[] = {
        {"storage order does not matter", {{12, 1}, {1, 1}, {5, 1}}, {"0", "4", "11"}},
        {"unused channels are left out", {{3, 0}, {4, 1}, {200, 0}}, {"3"}},
        {"PA and PB by name, never the VFO", {{203, 1}, {202, 1}, {201, 1}, {200, 1}}, {"199", "PA", "PB"}},
        {"no channel in use", {{7, 0}, {203, 1}}, {"0"}},
        {"an empty table", {}, {"0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetChannels(c.channels);
        EXPECT_EQ(OptionChannelItems(), c.items);
    }
}

TEST(OptionLists, ChannelTextsAndValues) {
    const std::pair<int, const char*> cases[] = {{0, "0"}, {5, "5"}, {199, "199"}, {200, "PA"}, {201, "PB"}};
    for (auto [value, text] : cases) {
        EXPECT_EQ(OptionChannelText(value), text);
        EXPECT_EQ(OptionChannelValue(text), value) << text;
    }
    // A value no list holds still has a text (it then selects nothing).
    EXPECT_EQ(OptionChannelText(-1), "-1");
    EXPECT_EQ(OptionChannelText(300), "300");
}

TEST(OptionLists, DisplayModeCascade) {
    const struct {
        int pick;
        int workMode;
        bool workEnabled;
        int sub;
        bool subVisible;
    } cases[] = {{1, 1, false, -1, true}, {2, 1, true, 0, false}, {0, 0, true, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pick);
        const DisplayModeCascade r = CascadeOfDisplayMode(c.pick);
        EXPECT_EQ(r.WorkModeIndex, c.workMode);
        EXPECT_EQ(r.WorkModeEnabled, c.workEnabled);
        EXPECT_EQ(r.SubIndex, c.sub);
        EXPECT_EQ(r.SubVisible, c.subVisible);
        EXPECT_EQ(SubListShown(c.pick), c.subVisible);
    }
}

TEST(OptionLists, PowerOnPasswordTextAndField) {
    struct Case {
        std::string typed;
        std::string stored;
    };
    // The field is 6 bytes: a shorter text is followed by one NUL and then blanks, so "7" becomes
    // "7", a NUL and four blanks.
    const Case cases[] = {
        {"123456", "123456"},
        {"12345", std::string("12345\0", 6)},
        {"7", std::string("7\0    ", 6)},
        {"", std::string("\0     ", 6)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const FixedText<6> field = PowerOnPasswordField(c.typed);
        EXPECT_EQ(std::string(field.data(), field.size()), c.stored);
        // The next loading shows what was typed.
        EXPECT_EQ(PowerOnPasswordText(field), c.typed);
    }
    FixedText<6> blank;
    blank.fill('\xFF');
    // A field of six 0xFF bytes, with no NUL in it, is shown as those six bytes.
    EXPECT_EQ(PowerOnPasswordText(blank), std::string(6, '\xFF'));
}

}  // namespace
}  // namespace k26
