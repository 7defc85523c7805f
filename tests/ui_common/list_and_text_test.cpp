// Texts from the window-less code, list filling and "this item or the first".
#include <gtest/gtest.h>

#include <QString>
#include <string>
#include <vector>

#include "platform/list_box.h"
#include "platform/qt_text.h"
#include "support/qt/ui_test_fixture.h"

namespace k26::test {
namespace {

using KitLists = UiTest;

// The items include an empty text, UTF-8 Chinese with an ampersand mnemonic, and a blank. Each
// must come back byte for byte through both ToQt and Qs.
TEST_F(KitLists, TextsKeepEveryCharacterAndOrder) {
    const ListItems items{"", "25KHz", "关闭(&C)", "a b"};
    const QStringList texts = ToQt(items);
    ASSERT_EQ(texts.size(), static_cast<qsizetype>(items.size()));
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(texts[static_cast<qsizetype>(i)].toStdString(), items[i]);
        EXPECT_EQ(Qs(items[i]).toUtf8().toStdString(), items[i]);
    }
    EXPECT_TRUE(ToQt(ListItems{}).isEmpty());
}

// Filling a list anew drops its selection to -1 without running the click handler.
TEST_F(KitLists, FillingFromItemsSelectsAndRunsNothing) {
    ListBox list;
    int clicks = 0;
    list.SetOnClick([&] { ++clicks; });
    list.SetItems(ListItems{"a", "b"});
    list.SetListIndex(1);
    // Discards any clicks from the first fill and selection, so only the second SetItems counts.
    clicks = 0;
    list.SetItems(ListItems{"x", "y", "z"});
    EXPECT_EQ(list.Items(), (QStringList{"x", "y", "z"}));
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_EQ(clicks, 0);
}

// Indexes outside the list (3, -1, 255) select item 0. An empty list selects nothing, returns -1
// and runs no handler.
TEST_F(KitLists, SelectIndexOrFirst) {
    const struct {
        std::vector<std::string> items;
        int index;
        int selected;  // -1: nothing, and no click
    } cases[] = {
        {{"a", "b", "c"}, 2, 2}, {{"a", "b", "c"}, 0, 0}, {{"a", "b", "c"}, 3, 0},
        {{"a", "b", "c"}, -1, 0}, {{"a", "b", "c"}, 255, 0}, {{}, 0, -1}, {{}, 5, -1},
        {{"same", "same"}, 1, 1},  // the index form tells equal texts apart
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        ListBox list;
        int clicks = 0;
        list.SetItems(ListItems(c.items));
        // The handler is set after the fill, so `clicks` counts only the select.
        list.SetOnClick([&] { ++clicks; });
        EXPECT_EQ(list.SelectIndexOrFirst(c.index), c.selected);
        EXPECT_EQ(list.ListIndex(), c.selected);
        EXPECT_EQ(clicks, c.selected >= 0 ? 1 : 0);
    }
}

// Text matching is exact and case-sensitive ("on" picks item 0). With duplicates the first match
// wins (index 1, not 2), and an empty text falls back to item 0.
TEST_F(KitLists, SelectTextOrFirst) {
    const struct {
        std::vector<std::string> items;
        const char* text;
        int selected;
    } cases[] = {
        {{"Off", "On"}, "On", 1}, {{"Off", "On"}, "on", 0}, {{"Off", "On"}, "", 0},
        {{"x", "On", "On"}, "On", 1}, {{}, "On", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ListBox list;
        int clicks = 0;
        list.SetItems(ListItems(c.items));
        list.SetOnClick([&] { ++clicks; });
        EXPECT_EQ(list.SelectTextOrFirst(QString::fromUtf8(c.text)), c.selected);
        EXPECT_EQ(list.ListIndex(), c.selected);
        EXPECT_EQ(clicks, c.selected >= 0 ? 1 : 0);
    }
    // Selecting the item already selected runs the handler again.
    ListBox list;
    list.SetItems(ListItems{"a"});
    list.SetListIndex(0);
    int clicks = 0;
    // The handler is set after the item is already selected, so the one click comes from
    // re-selecting it.
    list.SetOnClick([&] { ++clicks; });
    list.SelectTextOrFirst("a");
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace k26::test
