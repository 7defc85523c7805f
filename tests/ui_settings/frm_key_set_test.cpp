#include "ui/common/editor_registry.h"
#include "ui/settings/frm_key_set.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "core/settings/key_functions.h"
#include "platform/twips.h"
#include "settings_fixture.h"

namespace k26 {
namespace {

KeyFunctions& Keys() { return Data().Radio.Settings.KeyFunctions; }

class KeyDialog : public test::SettingsDialogTest {};

TEST_F(KeyDialog, LoadFillsCaptionsListsAndRowsInKeyOrder) {
    FrmKeySet f;
    EXPECT_EQ(f.windowTitle(), "Programmable Keys");
    EXPECT_EQ(f.Label1[0]->text(), "P1 Short Press");
    EXPECT_EQ(f.Label1[14]->text(), "FUNC + P5");
    EXPECT_EQ(f.CommandOK->text(), "&OK");
    for (int slot = 0; slot < FrmKeySet::kSlotCount; ++slot) {
        ASSERT_EQ(f.Combo1[slot]->ListCount(), kKeyFunctionCodeCount);
        EXPECT_EQ(f.Combo1[slot]->List(10), "Emergency");
        const TwipsRect label = GeometryTwips(f.Label1[slot]);
        EXPECT_NEAR(label.Left + label.Width, GeometryTwips(f.Combo1[slot]).Left - 50, 15) << slot;
    }
    // Rows from top to bottom, and the tab order, in the keys' order.
    for (std::size_t row = 1; row < kKeyRowOrder.size(); ++row) {
        const int above = kKeyRowOrder[row - 1];
        const int below = kKeyRowOrder[row];
        EXPECT_LT(GeometryTwips(f.Combo1[above]).Top, GeometryTwips(f.Combo1[below]).Top) << row;
        EXPECT_EQ(NextTabStop(f.Combo1[above]), f.Combo1[below]) << row;
    }
    EXPECT_LT(GeometryTwips(f.Combo1[kKeyRowOrder.back()]).Top, GeometryTwips(f.CommandOK).Top);
    EXPECT_TRUE(services_.modal.shown.isEmpty());
}

// Stored code, emergency key option -> function shown; OK stores it, Cancel
// leaves the stored code.
TEST_F(KeyDialog, StoredShownAndStoredAfterOkAndCancel) {
    struct Case {
        int slot, stored, opt1716, shown;
    };
    const Case cases[] = {
        {0, 255, 1, 0},  // a blank radio's key area
        {6, 21, 0, 0},   {3, 10, 0, 0}, {8, 10, 0, 10}, {13, 10, 0, 10},
        {3, 10, 1, 10},  {4, 20, 0, 20}, {2, 9, 0, 9},   {11, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "slot " << c.slot << " code " << c.stored << " opt " << c.opt1716);
        Keys().fill(1);
        Keys()[static_cast<std::size_t>(c.slot)] = static_cast<std::uint8_t>(c.stored);
        Data().Radio.Settings.Options.Opt1716 = static_cast<std::int16_t>(c.opt1716);
        const auto before = Packed();
        {
            FrmKeySet f;
            EXPECT_EQ(f.Combo1[c.slot]->ListIndex(), c.shown);
            f.CommandCancel->click();
            EXPECT_TRUE(f.IsUnloaded());
        }
        EXPECT_EQ(Packed(), before);
        {
            FrmKeySet f;
            f.CommandOK->click();
        }
        KeyFunctions expected;
        expected.fill(1);
        expected[static_cast<std::size_t>(c.slot)] = static_cast<std::uint8_t>(c.shown);
        EXPECT_EQ(Keys(), expected);
    }
}

// Row i of the table is Combo1(i) and edits key slot i, and only it.
TEST_F(KeyDialog, EachRowEditsItsOwnSlot) {
    const std::vector<ControlRow>& rows = FrmKeySet::Table().Rows;
    ASSERT_EQ(rows.size(), kKeyFunctionCount);
    for (int slot = 0; slot < FrmKeySet::kSlotCount; ++slot) {
        SCOPED_TRACE(slot);
        const ControlRow& row = rows[static_cast<std::size_t>(slot)];
        EXPECT_TRUE(row.Name.Is("Combo1"));
        EXPECT_EQ(row.Name.Index, slot);
        ASSERT_TRUE(row.Field);
        KeyFunctions keys{};
        row.Field.Set(keys, 20);
        KeyFunctions expected{};
        expected[static_cast<std::size_t>(slot)] = 20;
        EXPECT_EQ(keys, expected);
        keys[static_cast<std::size_t>(slot)] = 7;
        EXPECT_EQ(row.Field.Get(keys), 7);
    }
}

TEST_F(KeyDialog, EmergencyOnAShortPressKeyFallsBackWhileTheOptionIsZero) {
    struct Case {
        int slot, opt1716, after;
    };
    const Case cases[] = {{1, 0, 0}, {4, 0, 0}, {5, 0, 10}, {10, 0, 10}, {1, 1, 10}, {0, 1, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "slot " << c.slot << " opt " << c.opt1716);
        Keys().fill(0);
        Data().Radio.Settings.Options.Opt1716 = static_cast<std::int16_t>(c.opt1716);
        FrmKeySet f;
        Pick(f.Combo1[c.slot], kEmergencyKeyFunction);
        EXPECT_EQ(f.Combo1[c.slot]->ListIndex(), c.after);
        Pick(f.Combo1[c.slot], 7);
        EXPECT_EQ(f.Combo1[c.slot]->ListIndex(), 7);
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
    EXPECT_EQ(Packed(), before);

    BlankRadioAreas();  // key slots 255, Opt1716 -1
    const auto blank = Packed();
    {
        FrmKeySet f;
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
    for (std::size_t i = 0; i < kKeyFunctionCount; ++i) keyBytes.push_back(34 + i);
    EXPECT_EQ(Differences(blank, Packed()), keyBytes);
    for (std::uint8_t code : Keys()) EXPECT_EQ(code, 0);
}

TEST_F(KeyDialog, OpenerShowsTheDialogModally) {
    services_.modal.actions.push_back([](QDialog& d) {
        auto& f = static_cast<FrmKeySet&>(d);
        Pick(f.Combo1[9], 4);
        f.CommandOK->click();
    });
    OpenEditor("FrmKeySet");
    EXPECT_EQ(services_.modal.shown, QStringList{"FrmKeySet"});
    EXPECT_EQ(Keys()[9], 4);
    EXPECT_EQ(ui_.loadTreeCalls, 0);
}

TEST_F(KeyDialog, EnterMovesDownTheColumn) {
    FrmKeySet f;
    f.show();
    QApplication::setActiveWindow(&f);
    f.Combo1[3]->setFocus();
    QTest::keyClick(f.Combo1[3], Qt::Key_Return);
    EXPECT_TRUE(f.Combo1[4]->hasFocus());
    QTest::keyClick(f.Combo1[4], Qt::Key_Enter);
    EXPECT_TRUE(f.Combo1[0]->hasFocus());
    EXPECT_FALSE(f.IsUnloaded());
}

}  // namespace
}  // namespace k26
