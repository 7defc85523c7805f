/*
 * Checks ListBox, its Combo lookup helpers and CheckBox, above all when the click handler runs and
 * what value it sees. The fixture's handler records ListIndex at each run, so a test compares the
 * whole sequence. Filling, clearing, inserting and removing never run the handler, while selecting
 * from code runs it even for the same item. The lookup helpers fall back to the first item or to a
 * given default, and CheckBox.Value reads 0, 1 or 2.
 */
#include "platform/list_box.h"

#include <QTest>
#include <vector>

#include <gtest/gtest.h>

#include "support/qt/ui_test_fixture.h"

#include "platform/check_box.h"

namespace k26 {
namespace {

// A list whose handler records the selection it saw each time it ran.
class ListBoxTest : public test::UiTest {
protected:
    void SetUp() override {
        // The index is read inside the handler, so each entry shows the selection after the change
        // that ran it.
        list.SetOnClick([this] { seen.push_back(list.ListIndex()); });
    }
    void Fill() {
        list.AddItem(QStringLiteral("2.5K"));
        list.AddItem(QStringLiteral("5K"));
        list.AddItem(QStringLiteral("6.25K"));
    }

    ListBox list;
    std::vector<int> seen;
};

TEST_F(ListBoxTest, FillingAndClearingRunNothingAndSelectNothing) {
    Fill();
    EXPECT_EQ(list.ListCount(), 3);
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_EQ(list.Text(), QString());
    // This selection does run the handler, so the record is cleared before checking that Clear and
    // SetItems add nothing.
    list.SetListIndex(1);
    seen.clear();
    list.Clear();
    EXPECT_EQ(list.ListIndex(), -1);
    list.SetItems({QStringLiteral("a"), QStringLiteral("b")});
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_TRUE(seen.empty());
}

TEST_F(ListBoxTest, SelectionFromCodeRunsTheHandlerEvenForTheSameItem) {
    Fill();
    // Every call returns true and runs the handler, even when the item is unchanged, giving 1, 1,
    // 2, 2, -1. SetText finds "6.25K" at index 2, and -1 deselects.
    EXPECT_TRUE(list.SetListIndex(1));
    EXPECT_TRUE(list.SetListIndex(1));
    EXPECT_TRUE(list.SetText(QStringLiteral("6.25K")));
    EXPECT_TRUE(list.SetText(QStringLiteral("6.25K")));
    EXPECT_TRUE(list.SetListIndex(-1));
    EXPECT_EQ(seen, (std::vector<int>{1, 1, 2, 2, -1}));
}

TEST_F(ListBoxTest, ValuesTheListDoesNotHaveChangeNothing) {
    Fill();
    list.SetListIndex(2);
    seen.clear();
    // Index 3 is past the 3 items, and -2 is below -1. Text must match exactly, including case.
    // Each call returns false, keeps index 2 and runs nothing.
    EXPECT_FALSE(list.SetListIndex(3));
    EXPECT_FALSE(list.SetListIndex(-2));
    EXPECT_FALSE(list.SetText(QStringLiteral("5k")));  // case matters
    EXPECT_FALSE(list.SetText(QString()));
    EXPECT_EQ(list.ListIndex(), 2);
    EXPECT_TRUE(seen.empty());
}

TEST_F(ListBoxTest, InsertingAndRemovingKeepTheSelectedItem) {
    Fill();
    list.SetListIndex(1);  // "5K"
    seen.clear();
    // The selection follows its item. Inserting at 0 moves "5K" to index 2, and removing index 0
    // brings it back to 1.
    list.InsertItem(0, QStringLiteral("first"));
    EXPECT_EQ(list.Text(), QStringLiteral("5K"));
    list.RemoveItem(0);
    EXPECT_EQ(list.Text(), QStringLiteral("5K"));
    // Removing the selected item clears the selection to -1 without running the handler.
    // RemoveItem(7) is outside the list and leaves the count at 2.
    list.RemoveItem(1);  // the selected one
    EXPECT_EQ(list.ListIndex(), -1);
    list.RemoveItem(7);
    EXPECT_EQ(list.ListCount(), 2);
    EXPECT_TRUE(seen.empty());
}

TEST_F(ListBoxTest, UsersPickRunsTheHandler) {
    Fill();
    list.SetListIndex(0);
    seen.clear();
    // A Down key from index 0 selects index 1 and runs the handler once.
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(seen, std::vector<int>{1});
    EXPECT_EQ(list.Text(), QStringLiteral("5K"));
}

using ListHelpers = test::UiTest;

TEST_F(ListHelpers, LookupsFallBackToTheFirstItem) {
    ListBox empty;
    // On an empty list the text lookups give an empty string and ComboIndexOf gives the default
    // passed in, here 5.
    EXPECT_EQ(ComboTextAt(empty, 0), QString());
    EXPECT_EQ(ComboTextMatching(empty, QStringLiteral("x")), QString());
    EXPECT_EQ(ComboIndexOf(empty, QStringLiteral("x"), 5), 5);

    ListBox list;
    list.SetItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    EXPECT_EQ(ComboTextAt(list, 2), QStringLiteral("c"));
    // An index outside 0 to 2 falls back to the first item, "a".
    EXPECT_EQ(ComboTextAt(list, 7), QStringLiteral("a"));
    EXPECT_EQ(ComboTextAt(list, -1), QStringLiteral("a"));
    EXPECT_EQ(ComboTextMatching(list, QStringLiteral("b")), QStringLiteral("b"));
    // Matching is case-sensitive, so "B" finds nothing and falls back to "a".
    EXPECT_EQ(ComboTextMatching(list, QStringLiteral("B")), QStringLiteral("a"));
    EXPECT_EQ(ComboIndexOf(list, QStringLiteral("c"), 9), 2);
    // Text that is not found gives 0, the first item. Only empty text gives the default 9.
    EXPECT_EQ(ComboIndexOf(list, QStringLiteral("z"), 9), 0);
    EXPECT_EQ(ComboIndexOf(list, QString(), 9), 9);

    // "b" is already present and is not added again. "d" is appended at the end, and nothing
    // becomes selected.
    ComboAddIfMissing(list, QStringLiteral("b"));
    ComboAddIfMissing(list, QStringLiteral("d"));
    EXPECT_EQ(list.Items(), (QStringList{"a", "b", "c", "d"}));
    EXPECT_EQ(list.ListIndex(), -1);
}

TEST(CheckBox, TickFromCodeRunsTheClickHandler) {
    CheckBox box;
    std::vector<int> seen;
    box.SetOnClick([&] { seen.push_back(box.Value()); });
    // Every SetValue runs the handler, including a repeat of 1. Any value but 1 reads back 0, so 2
    // becomes 0 on this box, which is not tristate.
    box.SetValue(1);
    box.SetValue(1);
    box.SetValue(0);
    box.SetValue(2);  // anything but 1 unticks
    EXPECT_EQ(seen, (std::vector<int>{1, 1, 0, 0}));
}

TEST(CheckBox, UsersClickRunsTheHandlerOnce) {
    CheckBox box(QStringLiteral("Reverse"));
    box.resize(120, 24);
    int runs = 0;
    int valueSeen = -1;
    box.SetOnClick([&] {
        ++runs;
        valueSeen = box.Value();
    });
    // A click at 8,12 ticks the box and runs the handler once with value 1. Space then unticks it
    // with value 0.
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(8, 12));
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(valueSeen, 1);
    QTest::keyClick(&box, Qt::Key_Space);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(valueSeen, 0);
}

// A greyed box reads 2, also when the user's clicks bring it back to grey
// (greyed, ticked, unticked, greyed).
TEST(CheckBox, AGreyedBoxReadsTwo) {
    CheckBox box(QStringLiteral("Side tone"));
    box.resize(120, 24);
    // A tristate box set to partly checked reads 2. Three presses of Space cycle it through
    // ticked, unticked and greyed, giving 1, 0, 2.
    box.setTristate(true);
    box.setCheckState(Qt::PartiallyChecked);
    EXPECT_EQ(box.Value(), 2);
    std::vector<int> seen;
    box.SetOnClick([&] { seen.push_back(box.Value()); });
    for (int i = 0; i < 3; ++i) QTest::keyClick(&box, Qt::Key_Space);
    EXPECT_EQ(seen, (std::vector<int>{1, 0, 2}));
}

}  // namespace
}  // namespace k26
