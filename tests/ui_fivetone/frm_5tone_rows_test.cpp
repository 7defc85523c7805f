// The 5-tone dialog's rows: which setting each control shows and stores,
// which controls the report prints on which line and where, and the tab
// order.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <string>
#include <vector>

#include "frm_5tone_fixture.h"
#include "platform/check_box.h"
#include "support/fake_ui.h"

namespace k26::test {
namespace {

using FiveToneRows = FiveToneTest;

// Every setting as the user meets it: its byte in the data file (the
// settings at 1144, the PTT-ID entries at 1347 and 1400, the decode time at
// 8666), the control that shows it, the text shown, the text the user picks
// and what OK then stores there. All of them hold different values at once,
// so a control on another setting's byte shows or stores the wrong one.
TEST_F(FiveToneRows, EachSettingIsShownAndStoredByItsControl) {
    struct Row {
        const char* control;  // the designer's name
        std::size_t byte;
        std::uint8_t stored;
        const char* shown;
        const char* picked;
        std::uint8_t kept;
    };
    // In the order the user picks: a standard first, then the tone length
    // its pick changed; the pause code before the pause time it enables.
    const Row rows[] = {
        {"Combo1_1", 1146, 6, "CCIR1", "NATEL", 11},           // standard
        {"Combo1_2", 1145, 2, "Transpond", "Alert", 1},        // decode response
        {"Combo1_3", 1148, 50, "50", "90", 90},                // tone length
        {"Combo1_4", 1156, 12, "120", "30", 3},                // Time60081: list index + 1
        {"Combo1_5", 1155, 37, "3.7", "25.0", 250},            // Time60307: tenths
        {"Combo1_6", 1157, 200, "2000", "10", 1},              // Time60308
        {"Combo1_7", 1158, 20, "20", "75", 75},                // Time60309
        {"Combo1_8", 1159, 255, "2550", "60", 6},              // first digit delay
        {"Combo1_10", 1163, 12, "C", "F", 15},                 // pause code
        {"Combo1_9", 1161, 7, "70", "0", 0},                   // pause time
        {"Combo1_11", 8666, 150, "1500", "2000", 200},         // decode time
        {"Combo1_12", 1165, 25, "250", "2500", 250},           // first code delay (hidden)
        {"Combo4_0", 1347 + 3, 3, "PZVEI", "CCITT", 13},       // PTT-ID begin: standard
        {"Combo5_0", 1347 + 5, 80, "80", "30", 30},            // and tone length
        {"Combo4_1", 1400 + 3, 8, "PCCIR", "ZVEI2", 1},        // PTT-ID end
        {"Combo5_1", 1400 + 5, 60, "60", "100", 100},
    };
    constexpr std::size_t kSideTone = 1167;
    SetSelfId("12345");
    std::vector<std::uint8_t> bytes = Packed(Data().Radio);
    for (const Row& r : rows) bytes[r.byte] = r.stored;
    bytes[kSideTone] = 1;
    Data().Radio = *UnpackRadioData(bytes);
    const std::vector<std::uint8_t> before = Packed(Data().Radio);

    FakeUi ui;
    Frm5Tone f;
    const auto listOf = [&f](const Row& r) { return f.findChild<ListBox*>(QString::fromLatin1(r.control)); };
    // Everything as loaded, before a pick raises a list's handlers.
    for (const Row& r : rows) {
        ASSERT_NE(listOf(r), nullptr) << r.control;
        EXPECT_EQ(listOf(r)->Text(), r.shown) << r.control;
    }
    EXPECT_EQ(f.Check1->checkState(), Qt::Checked);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.control);
        ListBox* list = listOf(r);
        const int item = list->FindExact(QString::fromLatin1(r.picked));
        ASSERT_GE(item, 0);
        list->setCurrentIndex(item);  // the user's pick
        emit list->activated(item);
        EXPECT_EQ(list->Text(), r.picked);
    }
    f.Check1->click();
    f.CommandOK->click();
    ASSERT_TRUE(f.IsUnloaded());

    std::vector<std::uint8_t> expected = before;
    for (const Row& r : rows) expected[r.byte] = r.kept;
    expected[kSideTone] = 0;
    const std::vector<std::uint8_t> after = Packed(Data().Radio);
    for (const Row& r : rows) EXPECT_EQ(int(after[r.byte]), int(r.kept)) << r.control;
    EXPECT_EQ(after[kSideTone], 0) << "Check1";
    // Nothing else: no high byte of a 16-bit setting, no other setting.
    EXPECT_EQ(after, expected);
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
