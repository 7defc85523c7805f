// The 5-tone dialog's row table: which setting each list edits, and which
// controls the report prints on which line and where.
#include <QGroupBox>
#include <QLabel>

#include <functional>
#include <string>
#include <vector>

#include "frm_5tone_fixture.h"
#include "platform/check_box.h"
#include "support/qt/control_table_rows.h"

namespace k26::test {
namespace {

using FiveToneRows = FiveToneTest;

const ControlRow& RowOf(const char* array, int index) { return TableRow(Frm5Tone::Table(), array, index); }

// Each list's field, set through the table and set by hand, packs alike;
// the decode time is kept in the working data and none of the settings.
TEST_F(FiveToneRows, EachListEditsItsSetting) {
    using F = FiveToneSettings;
    struct Case {
        const char* array;
        int index;
        std::function<void(F&, int)> set;
    };
    const Case cases[] = {
        {"Combo1", 1, [](F& f, int v) { f.Standard = std::uint8_t(v); }},
        {"Combo1", 2, [](F& f, int v) { f.DecodeResponse = std::uint8_t(v); }},
        {"Combo1", 3, [](F& f, int v) { f.ToneLength = std::uint8_t(v); }},
        {"Combo1", 4, [](F& f, int v) { f.Time60081 = std::uint8_t(v); }},
        {"Combo1", 5, [](F& f, int v) { f.Time60307 = std::uint8_t(v); }},
        {"Combo1", 6, [](F& f, int v) { f.Time60308 = std::uint8_t(v); }},
        {"Combo1", 7, [](F& f, int v) { f.Time60309 = std::uint8_t(v); }},
        {"Combo1", 8, [](F& f, int v) { f.FirstDigitDelay = std::int16_t(v); }},
        {"Combo1", 9, [](F& f, int v) { f.PauseTime = std::int16_t(v); }},
        {"Combo1", 10, [](F& f, int v) { f.PauseCode = std::int16_t(v); }},
        {"Combo1", 12, [](F& f, int v) { f.FirstCodeDelay = std::int16_t(v); }},
        {"Combo4", 0, [](F& f, int v) { f.PttIdBot.Standard = std::uint8_t(v); }},
        {"Combo4", 1, [](F& f, int v) { f.PttIdEot.Standard = std::uint8_t(v); }},
        {"Combo5", 0, [](F& f, int v) { f.PttIdBot.ToneLength = std::uint8_t(v); }},
        {"Combo5", 1, [](F& f, int v) { f.PttIdEot.ToneLength = std::uint8_t(v); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.array) + "(" + std::to_string(c.index) + ")");
        const RecordField& field = RowOf(c.array, c.index).Field;
        ASSERT_TRUE(field);
        F byTable{}, byHand{};
        field.Set(byTable, 0x5A);
        c.set(byHand, 0x5A);
        EXPECT_EQ(PackRecord(byTable), PackRecord(byHand));
        EXPECT_EQ(field.Get(byTable), 0x5A);
    }
    const RecordField& decodeTime = RowOf("Combo1", Frm5Tone::kDecodeTime).Field;
    F untouched{};
    Data().Radio.FiveToneDecodeTime = 7;
    EXPECT_EQ(decodeTime.Get(untouched), 7);
    decodeTime.Set(untouched, 150);
    EXPECT_EQ(Data().Radio.FiveToneDecodeTime, 150);
    EXPECT_EQ(PackRecord(untouched), PackRecord(F{}));
    // The boxes, the side tone and the information code are the dialog's.
    for (const char* own : {"Text2", "Check1", "Combo6"}) EXPECT_FALSE(RowOf(own, -1).Field) << own;
    for (int i : {0, 1}) EXPECT_FALSE(RowOf("Combo7", i).Field) << i;
}

// The report's lines of the table, line by line: the controls by name,
// caption or value, at their share of the page width.
TEST_F(FiveToneRows, TheReportPrintsTheSettingsHeadsAndPttIdRowsFromTheTable) {
    const Frm5Tone f;
    const ControlRows& rows = f.Rows();
    struct Item {
        const QWidget* control;
        bool caption;
        double at;
    };
    const auto list = [&rows](int i) { return rows.Get<ListBox>("Combo1", i); };
    const auto label = [&rows](int i) { return rows.Get<QLabel>("Label1", i); };
    std::vector<std::vector<Item>> expected = {
        {{label(0), true, 10}, {label(1), true, 55}, {list(1), false, 75}, {f.Text2, false, 35}},
    };
    for (int i = 2; i <= 8; i += 2)
        expected.push_back({{label(i), true, 10}, {list(i), false, 35}, {label(i + 1), true, 55},
                            {list(i + 1), false, 75}});
    expected.push_back({{f.Check1, true, 10}, {f.Check1, false, 35}});
    expected.push_back({{f.Label3, true, 10}, {f.Label4[0], true, 25}, {f.Label4[1], true, 40},
                        {f.Label4[2], true, 60}, {f.Label4[3], true, 80}});
    for (int i : {0, 1})
        expected.push_back({{f.Frame1[i], true, 10}, {f.Text4[i], false, 35}, {f.Combo4[i], false, 65},
                            {f.Combo5[i], false, 80}});
    const std::vector<PrintedLine> lines = rows.PrintedLines();
    ASSERT_EQ(lines.size(), expected.size());
    EXPECT_EQ(lines[6].Line, Frm5Tone::kPrintedSettingsLast);
    EXPECT_EQ(lines[7].Line, Frm5Tone::kPrintedPttIdFirst);
    EXPECT_EQ(lines[8].Line, Frm5Tone::kPrintedPttIdLast);
    for (std::size_t n = 0; n < lines.size(); ++n) {
        SCOPED_TRACE("line " + std::to_string(lines[n].Line));
        EXPECT_EQ(lines[n].Line, static_cast<int>(n) + 1);
        ASSERT_EQ(lines[n].Items.size(), expected[n].size());
        for (std::size_t i = 0; i < expected[n].size(); ++i) {
            EXPECT_EQ(lines[n].Items[i].Control, expected[n][i].control) << i;
            EXPECT_EQ(lines[n].Items[i].Caption, expected[n][i].caption) << i;
            EXPECT_EQ(lines[n].Items[i].At, expected[n][i].at) << i;
        }
    }
}

// The designer's order is the tab order: the settings lists, the Self ID,
// the side tone, the PTT-ID boxes, their special-call buttons, the code list,
// the description, the information code, OK and Cancel.
TEST_F(FiveToneRows, TabGoesInTheDesignersOrder) {
    auto f = OpenShown();
    QStringList chain;
    QWidget* w = f.get();
    for (int n = 0; n < 400; ++n) {
        w = w->nextInFocusChain();
        if (w == f.get()) break;
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(f.get()) && !w->focusProxy())
            chain << (w->objectName().isEmpty() ? w->parentWidget()->objectName() : w->objectName());
    }
    QStringList expected;
    for (int i = 1; i <= 11; ++i) expected << QStringLiteral("Combo1_%1").arg(i);
    expected << "Text2" << "Check1" << "Text4_0" << "Combo4_0" << "Combo5_0" << "Text4_1" << "Combo4_1" << "Combo5_1"
             << "Command2" << "Command3" << "MSHFlexGrid1" << "Text1" << "Combo6" << "Combo7_0" << "Combo7_1"
             << "Text5" << "Text7" << "Command1" << "CommandOK" << "CommandCancel";
    EXPECT_EQ(chain, expected);
}

}  // namespace
}  // namespace k26::test
