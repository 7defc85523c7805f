/*
 * Checks the programmable-keys dialog FrmKeySet against the shared settings data of the
 * SettingsDialogTest fixture. Each test builds the dialog, which loads the stored key codes from
 * Data() into fifteen lists of the same 21 functions. OK writes the lists back, and Cancel leaves
 * the data alone. Packed() snapshots of the whole data file, taken before and after, show which
 * bytes changed. The tests cover layout and tab order, codes the lists cannot show, the rule that
 * keeps Emergency off the short-press keys while Opt1716 is zero, and opening the dialog through
 * the editor registry.
 */
#include "ui/common/editor_registry.h"
#include "ui/settings/frm_key_set.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <vector>

#include "core/settings/key_functions.h"
#include "platform/twips.h"
#include "settings_fixture.h"

namespace k26 {
namespace {

// Gives the key-code array inside the fixture's radio data. Slot k is packed at byte 34 + k, and
// each code is an index into kFunctionNames.
KeyFunctions& Keys() { return Data().Radio.Settings.KeyFunctions; }

class KeyDialog : public test::SettingsDialogTest {};

// The 21 functions of every list, texts 6050 to 6070 of the English file.
const QStringList kFunctionNames = {
    "None",      "Monitor",     "Squelch Off", "Power Level", "Scan",      "Scan Delete",   "Talkaround",
    "Reverse",   "Scrambler",   "Compander",   "Emergency",   "Lone Worker", "Call",        "Tone Burst",
    "VOX",       "Key Lock",    "Backlight",   "Battery Level", "PA Channel", "PB Channel", "VFO/Channel",
};

TEST_F(KeyDialog, LoadFillsTheCaptionsAndEveryListWithTheFunctions) {
    FrmKeySet f;
    EXPECT_EQ(f.windowTitle(), "Programmable Keys");
    EXPECT_EQ(f.Label1[0]->text(), "P1 Short Press");
    EXPECT_EQ(f.Label1[14]->text(), "FUNC + P5");
    EXPECT_EQ(f.CommandOK->text(), "&OK");
    // Slots 0 to 14 are all fifteen lists. Each one must offer the same 21 names in the same
    // order.
    for (int slot = 0; slot < 15; ++slot) {
        EXPECT_EQ(f.Combo1[slot]->Items(), kFunctionNames) << slot;
        const TwipsRect label = GeometryTwips(f.Label1[slot]);
        // Each label's right edge must sit 50 twips left of its list's left edge, give or take 15
        // twips.
        EXPECT_NEAR(label.Left + label.Width, GeometryTwips(f.Combo1[slot]).Left - 50, 15) << slot;
    }
    // Loading alone must not open any modal dialog.
    EXPECT_TRUE(services_.modal.shown.isEmpty());
}

// The rows as the user sees them from top to bottom: each row's label, the
// data file byte of its key (key element k at byte 34 + k), the function
// the stored code shows, and what OK stores after the user picks another.
// The tab order goes down the rows, then to OK.
TEST_F(KeyDialog, EachRowShowsAndStoresItsOwnKey) {
    struct Row {
        const char* label;
        std::size_t byte;
        const char* shown;  // stored: its index in kFunctionNames
        const char* picked;
    };
    const Row rows[] = {
        {"P4 Short Press", 37, "Monitor", "VFO/Channel"},
        {"P5 Short Press", 38, "Squelch Off", "PB Channel"},
        {"P1 Short Press", 34, "Power Level", "PA Channel"},
        {"P2 Short Press", 35, "Scan", "Battery Level"},
        {"P3 Short Press", 36, "Scan Delete", "Backlight"},
        {"P4 Long Press", 42, "Talkaround", "Key Lock"},
        {"P5 Long Press", 43, "Reverse", "VOX"},
        {"P1 Long Press", 39, "Scrambler", "Tone Burst"},
        {"P2 Long Press", 40, "Compander", "Call"},
        {"P3 Long Press", 41, "Emergency", "Lone Worker"},
        {"FUNC + P4", 47, "Lone Worker", "Emergency"},
        {"FUNC + P5", 48, "Call", "Compander"},
        {"FUNC + P1", 44, "Tone Burst", "Scrambler"},
        {"FUNC + P2", 45, "VOX", "Reverse"},
        {"FUNC + P3", 46, "Key Lock", "None"},
    };
    // Opt1716 is set to zero first. The rows that store or pick Emergency (P3 Long Press and FUNC
    // + P4) then show that long-press and FUNC keys keep it under that setting.
    Data().Radio.Settings.Options.Opt1716 = 0;
    std::vector<std::uint8_t> bytes = Packed();
    // The codes go in through the packed bytes and UnpackRadioData, so the test also pins each key
    // to its byte.
    for (const Row& r : rows) bytes[r.byte] = static_cast<std::uint8_t>(kFunctionNames.indexOf(r.shown));
    Data().Radio = *UnpackRadioData(bytes);
    const auto before = Packed();

    FrmKeySet f;
    // The lists from top to bottom, each with the label level with it.
    std::vector<ListBox*> lists;
    // findChildren does not promise screen order, so the lists are sorted by their top edge to
    // line up with rows.
    for (ListBox* list : f.findChildren<ListBox*>()) lists.push_back(list);
    std::sort(lists.begin(), lists.end(),
              [](const ListBox* a, const ListBox* b) { return GeometryTwips(a).Top < GeometryTwips(b).Top; });
    // ASSERT stops the test before rows[n] could be read past its end if the count is not 15.
    ASSERT_EQ(lists.size(), std::size(rows));
    // A label belongs to a list when its vertical middle lies strictly inside the list's height
    // and its right edge is at or left of the list's left edge. The first such label wins, and an
    // empty string means none matched. Example: a label at Top 100, Height 200 has middle 200,
    // which falls inside a list spanning 150 to 400.
    const auto labelOf = [&f](const ListBox* list) -> QString {
        const TwipsRect at = GeometryTwips(list);
        for (const QLabel* label : f.findChildren<QLabel*>()) {
            const TwipsRect l = GeometryTwips(label);
            const int middle = l.Top + l.Height / 2;
            if (middle > at.Top && middle < at.Top + at.Height && l.Left + l.Width <= at.Left) return label->text();
        }
        return {};
    };
    for (std::size_t n = 0; n < lists.size(); ++n) {
        const Row& r = rows[n];
        SCOPED_TRACE(r.label);
        EXPECT_EQ(labelOf(lists[n]), r.label);
        EXPECT_EQ(lists[n]->Text(), r.shown);
        // The tab chain runs down the visual rows, not in slot order, and the last list hands on
        // to OK.
        EXPECT_EQ(NextTabStop(lists[n]), n + 1 < lists.size() ? static_cast<QWidget*>(lists[n + 1]) : f.CommandOK);
        // Every picked function differs from the one shown, so each of the 15 key bytes must
        // change.
        Pick(lists[n], lists[n]->FindExact(r.picked));
        EXPECT_EQ(lists[n]->Text(), r.picked);
    }
    EXPECT_LT(GeometryTwips(lists.back()).Top, GeometryTwips(f.CommandOK).Top);
    f.CommandOK->click();

    const auto after = Packed();
    std::vector<std::size_t> changed;
    // Each row's byte must hold the picked index. Differences must list exactly these sorted
    // bytes, so OK changes nothing outside the key area.
    for (const Row& r : rows) {
        EXPECT_EQ(after[r.byte], kFunctionNames.indexOf(r.picked)) << r.label;
        changed.push_back(r.byte);
    }
    std::sort(changed.begin(), changed.end());
    EXPECT_EQ(Differences(before, after), changed);
}

// Stored code, emergency key option -> function shown; OK stores it, Cancel
// leaves the stored code.
TEST_F(KeyDialog, StoredShownAndStoredAfterOkAndCancel) {
    struct Case {
        int slot, stored, opt1716, shown;
    };
    // Codes 255 and 21 lie beyond 0 to 20 and show None. Code 10 is Emergency: short-press slot 3
    // drops it to None while Opt1716 is 0 and keeps it when Opt1716 is 1. Slots 8 and 13 keep it
    // either way.
    const Case cases[] = {
        {0, 255, 1, 0},  // a blank radio's key area
        {6, 21, 0, 0},   {3, 10, 0, 0}, {8, 10, 0, 10}, {13, 10, 0, 10},
        {3, 10, 1, 10},  {4, 20, 0, 20}, {2, 9, 0, 9},   {11, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "slot " << c.slot << " code " << c.stored << " opt " << c.opt1716);
        // All other slots hold 1 (Monitor), so the final comparison shows that OK changed only the
        // tested slot.
        Keys().fill(1);
        Keys()[static_cast<std::size_t>(c.slot)] = static_cast<std::uint8_t>(c.stored);
        Data().Radio.Settings.Options.Opt1716 = static_cast<std::int16_t>(c.opt1716);
        const auto before = Packed();
        {
            FrmKeySet f;
            EXPECT_EQ(f.Combo1[c.slot]->ListIndex(), c.shown);
            // Cancel must keep the stored code even when the list shows something else; for
            // example, 255 stays 255.
            f.CommandCancel->click();
            EXPECT_TRUE(f.IsUnloaded());
        }
        EXPECT_EQ(Packed(), before);
        {
            FrmKeySet f;
            // OK writes back the shown index, so a code the list could not show becomes the
            // function it showed.
            f.CommandOK->click();
        }
        KeyFunctions expected;
        expected.fill(1);
        expected[static_cast<std::size_t>(c.slot)] = static_cast<std::uint8_t>(c.shown);
        EXPECT_EQ(Keys(), expected);
    }
}

TEST_F(KeyDialog, EmergencyOnAShortPressKeyFallsBackWhileTheOptionIsZero) {
    struct Case {
        int slot, opt1716, after;
    };
    // Slots 1 and 4 are short-press keys; slots 5 and 10 are long-press and FUNC keys. Picking
    // Emergency (index 10) on a short-press slot snaps back to None at once while Opt1716 is 0.
    const Case cases[] = {{1, 0, 0}, {4, 0, 0}, {5, 0, 10}, {10, 0, 10}, {1, 1, 10}, {0, 1, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "slot " << c.slot << " opt " << c.opt1716);
        Keys().fill(0);
        Data().Radio.Settings.Options.Opt1716 = static_cast<std::int16_t>(c.opt1716);
        FrmKeySet f;
        Pick(f.Combo1[c.slot], kEmergencyKeyFunction);
        EXPECT_EQ(f.Combo1[c.slot]->ListIndex(), c.after);
        // Any other function is kept, so the fallback applies only to Emergency.
        Pick(f.Combo1[c.slot], 7);
        EXPECT_EQ(f.Combo1[c.slot]->ListIndex(), 7);
        // Emergency is picked again before OK, so the stored code shows that OK stores what the
        // list holds at that moment.
        Pick(f.Combo1[c.slot], kEmergencyKeyFunction);
        f.CommandOK->click();
        EXPECT_EQ(Keys()[static_cast<std::size_t>(c.slot)], c.after);
    }
}

TEST_F(KeyDialog, DefaultDataSetAndBlankRadio) {
    const auto before = Packed();
    {
        FrmKeySet f;
        f.CommandOK->click();
    }
    // The default data comes back from OK byte for byte.
    EXPECT_EQ(Packed(), before);

    BlankRadioAreas();  // key slots 255, Opt1716 -1
    const auto blank = Packed();
    {
        FrmKeySet f;
        // Blank code 255 shows None in every list.
        for (ListBox* list : f.Combo1) EXPECT_EQ(list->ListIndex(), 0);
        f.CommandCancel->click();
    }
    EXPECT_EQ(Packed(), blank);
    {
        FrmKeySet f;
        f.CommandOK->click();
    }
    // Every code above 20 becomes function 0; nothing else changes.
    std::vector<std::size_t> keyBytes;
    // Key bytes start at 34. OK turns each blank code into 0 and touches no other byte.
    for (std::size_t i = 0; i < kKeyFunctionCount; ++i) keyBytes.push_back(34 + i);
    EXPECT_EQ(Differences(blank, Packed()), keyBytes);
    for (std::uint8_t code : Keys()) EXPECT_EQ(code, 0);
}

TEST_F(KeyDialog, OpenerShowsTheDialogModally) {
    // The queued action runs when the dialog is shown modally. It picks Scan (4) in list 9 and
    // confirms.
    services_.modal.actions.push_back([](QDialog& d) {
        auto& f = static_cast<FrmKeySet&>(d);
        Pick(f.Combo1[9], 4);
        f.CommandOK->click();
    });
    OpenEditor("FrmKeySet");
    EXPECT_EQ(services_.modal.shown, QStringList{"FrmKeySet"});
    EXPECT_EQ(Keys()[9], 4);
    // Unlike the option dialog, closing this one does not rebuild the tree.
    EXPECT_EQ(ui_.loadTreeCalls, 0);
}

TEST_F(KeyDialog, EnterMovesDownTheColumn) {
    FrmKeySet f;
    f.show();
    QApplication::setActiveWindow(&f);
    // Combo1[3] and Combo1[4] are P4 and P5 short press, the top two rows, and Combo1[0] (P1) is
    // the row below them. Return and keypad Enter both move down, and neither one closes the
    // dialog.
    f.Combo1[3]->setFocus();
    QTest::keyClick(f.Combo1[3], Qt::Key_Return);
    EXPECT_TRUE(f.Combo1[4]->hasFocus());
    QTest::keyClick(f.Combo1[4], Qt::Key_Enter);
    EXPECT_TRUE(f.Combo1[0]->hasFocus());
    EXPECT_FALSE(f.IsUnloaded());
}

}  // namespace
}  // namespace k26
