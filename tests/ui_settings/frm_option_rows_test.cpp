// The optional-functions dialog's row table: what each list offers, which
// option field each list edits, and which lists are hidden.
#include <gtest/gtest.h>

#include <string>

#include "core/records/record_codec.h"
#include "core/texts/lang_text.h"
#include "settings_fixture.h"
#include "support/qt/control_table_rows.h"
#include "ui/settings/frm_option.h"

namespace k26 {
namespace {

using OptionRows = test::SettingsDialogTest;

// Looks up list number index in FrmOption's control table under the name Combo1. The row carries
// the list's record field and its hidden flag.
const ControlRow& ListRow(int index) { return test::TableRow(FrmOption::Table(), "Combo1", index); }

TEST_F(OptionRows, EachListHasItsItemsInOrder) {
    struct Case {
        int list;
        int count;
        const char* first;
        const char* last;
    };
    // Cases give the list number, the item count, and the first and last items. The adjacent
    // literals "30" "0s" join to "300s".
    const Case cases[] = {
        {0, 3, "Frequency", "Name"}, {1, 2, "VFO Mode", "Channel Mode"}, {3, 21, "0", "20"},
        {4, 26, "0", "25"},          {5, 3, "Off", "Enhanced"},          {6, 3, "Low", "High"},
        {7, 5, "0s", "Always"},      {8, 32, "1", "32"},                 {9, 4, "1750Hz", "1450Hz"},
        {10, 31, "Off", "30" "0s"},  {11, 4, "Off", "High"},             {12, 2, "Manual", "Auto"},
        {13, 2, "Off", "On"},        {14, 2, "Long Press", "Short Press"}, {15, 3, "Off", "Busy"},
        {16, 3, "Off", "Voltage"},   {17, 2, "English", "Chinese"},      {18, 2, "(No.)", "(No.+Freq)"},
    };
    FrmOption f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        const QStringList items = f.Combo1[c.list]->Items();
        ASSERT_EQ(items.size(), c.count);
        EXPECT_EQ(items.front(), c.first);
        EXPECT_EQ(items.back(), c.last);
    }
    // The time-out list: a number followed by text 1782.
    EXPECT_EQ(f.Combo1[10]->List(1).toStdString(), "1" + GetLangText(1782));
    // Lists 19 to 23 exist but are never filled.
    for (int unfilled = 19; unfilled <= 23; ++unfilled) EXPECT_EQ(f.Combo1[unfilled]->ListCount(), 0) << unfilled;
}

TEST_F(OptionRows, EachListEditsTheFieldAtItsRecordOffset) {
    // List index -> offset of its field in the packed option record.
    const std::pair<int, std::size_t> cases[] = {
        {0, 0},   {1, 2},   {2, 4},   {3, 6},   {4, 40},  {5, 8},   {6, 42},  {7, 12},  {8, 14},  {9, 16},
        {10, 18}, {11, 20}, {12, 22}, {13, 44}, {14, 24}, {15, 28}, {16, 36}, {17, 38}, {18, 10},
    };
    // Each field writes 0x1234 into a zeroed record. The packed bytes must hold 0x34 then 0x12 at
    // its offset and zero everywhere else, so every field is two bytes, low byte first, and no two
    // fields overlap. Example: list 4 gives byte 40 = 0x34 and byte 41 = 0x12.
    for (auto [list, offset] : cases) {
        SCOPED_TRACE(list);
        OptionRecord o{};
        const RecordField& field = ListRow(list).Field;
        ASSERT_TRUE(field);
        field.Set(o, 0x1234);
        EXPECT_EQ(field.Get(o), 0x1234);
        const auto bytes = PackRecord(o);
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            const int expected = i == offset ? 0x34 : i == offset + 1 ? 0x12 : 0;
            EXPECT_EQ(bytes[i], expected) << "byte " << i;
        }
    }
    // The unfilled lists have no field, so they edit nothing.
    for (int none = 19; none <= 23; ++none) EXPECT_FALSE(ListRow(none).Field) << none;
}

TEST_F(OptionRows, HiddenLists) {
    // List 18 is hidden from the design on too; the display mode shows it.
    for (int i = 0; i < FrmOption::kListCount; ++i) {
        // Hidden lists are 4, 6, 7, 13, 15, and 18 onward.
        const bool hidden = i == 4 || i == 6 || i == 7 || i == 13 || i == 15 || i >= 18;
        EXPECT_EQ(ListRow(i).Hidden, hidden) << i;
    }
}

}  // namespace
}  // namespace k26
