/*
 * Checks the option lists of the settings form. It covers each list's items under the fixture's
 * English texts, the 16-bit option-record field each list edits, and which lists are hidden. It
 * also covers how a stored value selects an item, the list of channels in use, the display-mode
 * cascade, and the power-on password conversions. The fixture resets the shared data state before
 * and after each test, because SetChannels writes into Data().
 */
#include "core/option_lists.h"

#include <gtest/gtest.h>

#include <string>

#include "core/channel_table.h"
#include "core/data_state.h"
#include "core/fixed_text_fill.h"
#include "core/lang_text.h"
#include "core/program_state.h"
#include "core/record_codec.h"
#include "english_texts_fixture.h"

namespace k26 {
namespace {

class OptionListTexts : public test::EnglishTextsTest {
protected:
    void SetUp() override {
        EnglishTextsTest::SetUp();
        ResetDataState();
    }
    void TearDown() override {
        ResetDataState();
        EnglishTextsTest::TearDown();
    }
    // SetChannels stores one empty record per (id, used) pair, in order from slot 0. It then sets
    // the channel count to the number of pairs, so slots left by an earlier case lie beyond the
    // count.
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

TEST_F(OptionListTexts, EachListHasItsItemsInOrder) {
    struct Case {
        int list;
        std::size_t count;
        const char* first;
        const char* last;
    };
    // List 10 starts with "Off" and holds 31 items. The adjacent literals "30" "0s" are joined
    // into one text.
    const Case cases[] = {
        {0, 3, "Frequency", "Name"}, {1, 2, "VFO Mode", "Channel Mode"}, {3, 21, "0", "20"},
        {4, 26, "0", "25"},          {5, 3, "Off", "Enhanced"},          {6, 3, "Low", "High"},
        {7, 5, "0s", "Always"},      {8, 32, "1", "32"},                 {9, 4, "1750Hz", "1450Hz"},
        {10, 31, "Off", "30" "0s"},  {11, 4, "Off", "High"},             {12, 2, "Manual", "Auto"},
        {13, 2, "Off", "On"},        {14, 2, "Long Press", "Short Press"}, {15, 3, "Off", "Busy"},
        {16, 3, "Off", "Voltage"},   {17, 2, "English", "Chinese"},      {18, 2, "(No.)", "(No.+Freq)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        const ListItems items = OptionListItems(c.list);
        ASSERT_EQ(items.size(), c.count);
        EXPECT_EQ(items.front(), c.first);
        EXPECT_EQ(items.back(), c.last);
    }
    // The time-out list: a number followed by text 1782.
    EXPECT_EQ(OptionListItems(10)[1], "1" + GetLangText(1782));
    // The list -1, and lists that have no items, both give an empty vector.
    for (int unfilled : {2, 19, 20, 23, 24, -1}) EXPECT_TRUE(OptionListItems(unfilled).empty()) << unfilled;
}

TEST_F(OptionListTexts, AMissingLanguageFileGivesEmptyItemsOfFullCount) {
    Program().LanguageFilePath = "language/missing.ini";
    // Without the language file every text is empty, but each list keeps one item per value. List
    // 15's second and third items keep their texts even so.
    const ListItems items = OptionListItems(16);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items, (ListItems{"", "", ""}));
    EXPECT_EQ(OptionListItems(15), (ListItems{"", "Repeater", "Busy"}));
}

TEST(OptionLists, EachListEditsTheFieldAtItsRecordOffset) {
    // List index -> offset of its field in the packed option record.
    const std::pair<int, std::size_t> cases[] = {
        {0, 0},   {1, 2},   {2, 4},   {3, 6},   {4, 40},  {5, 8},   {6, 42},  {7, 12},  {8, 14},  {9, 16},
        {10, 18}, {11, 20}, {12, 22}, {13, 44}, {14, 24}, {15, 28}, {16, 36}, {17, 38}, {18, 10},
    };
    for (auto [list, offset] : cases) {
        SCOPED_TRACE(list);
        OptionRecord o{};
        std::int16_t* field = OptionField(o, list);
        ASSERT_NE(field, nullptr);
        *field = 0x1234;
        EXPECT_EQ(OptionFieldValue(o, list), 0x1234);
        const auto bytes = PackRecord(o);
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            const int expected = i == offset ? 0x34 : i == offset + 1 ? 0x12 : 0;
            EXPECT_EQ(bytes[i], expected) << "byte " << i;
        }
    }
    OptionRecord o{};
    // A list without a field gives nullptr and a value of 0.
    for (int none : {-1, 19, 23, 24}) {
        EXPECT_EQ(OptionField(o, none), nullptr) << none;
        EXPECT_EQ(OptionFieldValue(o, none), 0) << none;
    }
}

TEST(OptionLists, HiddenLists) {
    for (int i = 0; i < kOptionListCount; ++i) {
        // Lists 4, 6, 7, 13 and 15, and every list from 19 on, are hidden.
        const bool hidden = i == 4 || i == 6 || i == 7 || i == 13 || i == 15 || i >= 19;
        EXPECT_EQ(IsHiddenOptionList(i), hidden) << i;
    }
}

TEST(OptionLists, StoredValueSelectsItsItemOrNothing) {
    const struct {
        int value, count, index;
    } cases[] = {{0, 3, 0}, {2, 3, 2}, {3, 3, -1}, {-1, 3, -1}, {255, 2, -1}, {-32768, 21, -1}, {0, 0, -1}};
    for (const auto& c : cases) EXPECT_EQ(OptionListIndexOf(c.value, c.count), c.index) << c.value << "/" << c.count;
}

TEST_F(OptionListTexts, ChannelListHoldsTheUsedChannelsAscending) {
    struct Case {
        const char* what;
        std::initializer_list<std::pair<int, int>> channels;
        ListItems items;
    };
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
    // Values 0..199 are their own text, and 200 and 201 are PA and PB. OptionChannelValue reverses
    // each of these.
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
    // The field is six bytes. A shorter password is ended by a NUL, and the remaining bytes are
    // blanks. Six characters fill it with no NUL.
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
    // A field of six 0xFF bytes has no NUL, so all six come back as text.
    EXPECT_EQ(PowerOnPasswordText(blank), std::string(6, '\xFF'));
    // Only the stored value 1 ticks the box.
    EXPECT_TRUE(PasswordBoxTicked(1));
    for (int v : {0, 2, -1, 255}) EXPECT_FALSE(PasswordBoxTicked(v)) << v;
}

}  // namespace
}  // namespace k26
