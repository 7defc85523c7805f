/*
 * Checks what building Frm2Tone does to its controls and to the data. It must fill every caption,
 * list, tone box and grid cell from the stored 2-tone settings without showing itself, asking
 * anything or changing the stored bytes. Repairs of stored values that fall outside their lists go
 * only into SettingsEditCopy. Each test first changes the stored settings through Stored and then
 * builds a new dialog, because the controls are filled when the dialog is built. Opt and
 * EnabledBoxes read the expected captions and the state of the four tone boxes.
 */
#include <QLabel>
#include <QPushButton>
#include <cstdlib>
#include <functional>
#include <memory>

#include "core/dtmf_twotone/two_tone_lists.h"
#include "core/dtmf_twotone/two_tone_store.h"
#include "core/texts/lang_text.h"
#include "platform/check_box.h"
#include "platform/flex_grid.h"
#include "platform/list_box.h"
#include "platform/ss_tab.h"
#include "platform/text_box.h"
#include "platform/twips.h"
#include "two_tone_fixture.h"
#include "ui/dtmf_twotone/frm_2tone.h"

namespace k26 {
namespace {

using test::TwoToneTest;

// The stored settings that each new dialog loads from.
TwoToneSettings& Stored() { return Data().Radio.Settings.TwoTone; }

// The caption for an option-text id, in the current language.
QString Opt(int id) { return QString::fromStdString(GetOptionText(id)); }

// Enabled state of tone boxes A to D, in that order.
std::array<bool, 4> EnabledBoxes(const Frm2Tone& d) {
    std::array<bool, 4> on{};
    for (int k = 0; k < 4; ++k) on[static_cast<std::size_t>(k)] = d.Text2[k]->isEnabled();
    return on;
}

using LoadTest = TwoToneTest;

TEST_F(LoadTest, LoadFillsEveryControlShowsNothingAsksNothing) {
    const std::vector<std::uint8_t> before = PackedData();
    Frm2Tone d;
    EXPECT_TRUE(d.isHidden());
    EXPECT_TRUE(d.LoadDone());
    EXPECT_TRUE(services_.messages.asked.empty());
    EXPECT_TRUE(services_.modal.shown.isEmpty());
    EXPECT_EQ(PackedData(), before);
    // Right after loading, the edit copy equals the stored settings, as the new data set needs no
    // repairs.
    EXPECT_EQ(Data().SettingsEditCopy, Data().Radio.Settings);

    EXPECT_EQ(d.windowTitle(), Opt(60051));
    EXPECT_EQ(d.SSTab1->Tabs(), 2);
    EXPECT_EQ(d.SSTab1->TabCaption(0), Opt(60043));
    EXPECT_EQ(d.SSTab1->TabCaption(1), Opt(60044));
    EXPECT_EQ(d.CommandOK->text(), Opt(60024));
    EXPECT_EQ(d.CommandCancel->text(), Opt(60025));
    EXPECT_EQ(d.Check1->text(), Opt(60312));
    const int labelIds[] = {60045, 60046, 60047, 60048, 60307};
    for (int i = 0; i < Frm2Tone::kTimeListCount; ++i) EXPECT_EQ(d.Label1[i]->text(), Opt(labelIds[i]));
    EXPECT_EQ(d.Label2[0]->text(), Opt(60049));
    EXPECT_EQ(d.Label2[1]->text(), Opt(60050));
    // Each tone label is its letter A to D followed by caption 60056.
    for (int k = 0; k < 4; ++k) EXPECT_EQ(d.Label3[k]->text(), QString(QChar(u'A' + k)) + Opt(60056));
    const int headers[] = {60053, 60054, 60055, 60304};
    for (int c = 0; c < 4; ++c) EXPECT_EQ(d.MSHFlexGrid1->TextMatrix(0, c), Opt(headers[c]));
    // These captions must not be empty, or the equalities above would hold even for two empty
    // strings.
    for (int id : {60043, 60044, 60051, 60053, 60056, 60304}) EXPECT_FALSE(Opt(id).isEmpty()) << id;

    // Lists and their selections for the new data set.
    const int counts[] = {96, 96, 96, 21, 251};
    // Expected list indices for the new data set. The third time list starts at 5, not 0.
    const int selected[] = {0, 0, 5, 0, 0};
    for (int i = 0; i < Frm2Tone::kTimeListCount; ++i) {
        EXPECT_EQ(d.Combo1[i]->ListCount(), counts[i]) << i;
        EXPECT_EQ(d.Combo1[i]->ListIndex(), selected[i]) << i;
    }
    EXPECT_EQ(d.Combo2[0]->ListCount(), kTwoToneFormatCount);
    EXPECT_EQ(d.Combo2[0]->Text(), "A-B");
    EXPECT_EQ(d.Combo2[1]->Items(), (QStringList{Opt(60057), Opt(60058), Opt(60059)}));
    EXPECT_EQ(d.Combo2[1]->ListIndex(), 0);
    EXPECT_EQ(d.Check1->Value(), 0);
    const QString tones[] = {"321.7", "928.1", "626.5", "2043.8"};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(d.Text2[k]->Text(), tones[k]);
    // Format A-B enables boxes A and B only.
    EXPECT_EQ(EnabledBoxes(d), (std::array<bool, 4>{true, true, false, false}));

    // The grid: numbers, the one code of a new data set, empty rows.
    FlexGrid* g = d.MSHFlexGrid1;
    // One header row plus 32 codes. Row r is labelled r-1 and shows Entries[r].
    EXPECT_EQ(g->Rows(), 33);
    EXPECT_EQ(g->Cols(), 4);
    for (int r = 1; r <= 32; ++r) EXPECT_EQ(g->TextMatrix(r, 0), QString::number(r - 1));
    for (int r = 1; r <= 32; ++r) {
        // TwoToneRowCells gives the expected text of tone 1, tone 2 and the name of an entry.
        const std::array<std::string, 3> cells = TwoToneRowCells(Stored().Entries[r]);
        for (int c = 1; c <= 3; ++c) EXPECT_EQ(g->TextMatrix(r, c).toStdString(), cells[static_cast<std::size_t>(c - 1)]);
    }
    EXPECT_EQ(g->TextMatrix(1, 1), "321.7");
    EXPECT_EQ(g->TextMatrix(1, 2), "928.1");
    EXPECT_EQ(g->TextMatrix(2, 1), "");
    EXPECT_EQ(g->RowHeight(0), 500);
    EXPECT_EQ(g->ColWidth(0), 500);
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(g->ColWidth(c), 1378);
    EXPECT_EQ(g->CellForeColor(0, 2), QColor(0, 0, 155));
    EXPECT_EQ(g->CellForeColor(7, 0), QColor(0, 0, 255));
    EXPECT_EQ(g->ColAlignment(3), Qt::AlignCenter);
    EXPECT_TRUE(d.Text1->isHidden());
    EXPECT_TRUE(d.Text3->isHidden());
    EXPECT_EQ(d.Cur2ToneRow(), 0);
    EXPECT_EQ(d.Cur2ToneCol(), 0);
}

// Each stored value changed here needs a repair: format 15 shows A-B, side tone 3 becomes 0, tone
// 1 at 0 shows 928.1 and Time3 30 shows 1000.
TEST_F(LoadTest, HiddenLoadForPrintingFillsEverythingAndKeepsTheData) {
    // A data set with something for every repair the load makes.
    Stored().DecodeFormat = 15;
    Stored().SideTone = 3;
    SetToneFreValue(Stored(), 1, 0);
    Stored().Time3 = 30;
    const std::vector<std::uint8_t> before = PackedData();
    {
        std::unique_ptr<Frm2Tone> d = LoadHidden<Frm2Tone>();
        EXPECT_TRUE(d->LoadedHidden());
        EXPECT_TRUE(d->isHidden());
        EXPECT_EQ(d->Combo2[0]->Text(), "A-B");
        EXPECT_EQ(d->Combo1[3]->Text(), "1000");
        EXPECT_EQ(d->Text2[1]->Text(), "928.1");
        EXPECT_EQ(d->MSHFlexGrid1->TextMatrix(1, 1), "321.7");
        EXPECT_EQ(d->Label1[0]->text(), Opt(60045));
        // The repairs went into the edit copy only.
        EXPECT_EQ(Data().SettingsEditCopy.TwoTone.SideTone, 0);
        // The zero tone 1 is replaced by 9281, the tenths behind the shown 928.1.
        EXPECT_EQ(ToneFreValue(Data().SettingsEditCopy.TwoTone, 1), 9281);
    }
    EXPECT_TRUE(services_.messages.asked.empty());
    EXPECT_TRUE(services_.modal.shown.isEmpty());
    EXPECT_EQ(ui_.showListCalls, 0);
    // Even a hidden load for printing must leave the stored bytes alone.
    EXPECT_EQ(PackedData(), before);
}

TEST_F(LoadTest, LabelsStandTheirGapLeftOfTheirControls) {
    Frm2Tone d;
    // The gap is 100 twips in pixels. The one-pixel tolerance allows for rounding in that
    // conversion.
    const int gap = TwipsToPixelsX(100);
    auto check = [gap](const QLabel* label, const QWidget* control) {
        EXPECT_NEAR(label->geometry().x() + label->width() + gap, control->geometry().x(), 1) << label->text().toStdString();
        EXPECT_GE(label->geometry().x(), 0) << label->text().toStdString();
        // Level with its control.
        EXPECT_LT(std::abs(label->geometry().center().y() - control->geometry().center().y()),
                  control->height() / 2) << label->text().toStdString();
    };
    for (int i = 0; i < Frm2Tone::kTimeListCount; ++i) check(d.Label1[i], d.Combo1[i]);
    for (int j = 0; j < 2; ++j) check(d.Label2[j], d.Combo2[j]);
    for (int k = 0; k < 4; ++k) check(d.Label3[k], d.Text2[k]);
}

// store changes the stored settings, shown reads one control of the built dialog, and expected is
// the index or value it must show.
struct ShowCase {
    const char* what;
    std::function<void(TwoToneSettings&)> store;
    std::function<int(const Frm2Tone&)> shown;
    int expected;
};

TEST_F(LoadTest, StoredValuesShowTheirItemOrTheFallback) {
    // Builds a reader of one time list's index. list2 does the same for the two decode lists.
    auto list1 = [](int i) { return [i](const Frm2Tone& d) { return d.Combo1[i]->ListIndex(); }; };
    auto list2 = [](int j) { return [j](const Frm2Tone& d) { return d.Combo2[j]->ListIndex(); }; };
    // Values outside a list fall back to a fixed index. Time2 0 and 101 both give 5 while Time2 5
    // gives 0, and Time4 250 gives 250 but 251 gives 0. Time3 20 gives 20 but 30 gives 10.
    const ShowCase cases[] = {
        {"Time0 100", [](TwoToneSettings& s) { s.Time0 = 100; }, list1(0), 95},
        {"Time0 0", [](TwoToneSettings& s) { s.Time0 = 0; }, list1(0), 0},
        {"Time1 4", [](TwoToneSettings& s) { s.Time1 = 4; }, list1(1), 0},
        {"Time1 37", [](TwoToneSettings& s) { s.Time1 = 37; }, list1(1), 32},
        {"Time2 0", [](TwoToneSettings& s) { s.Time2 = 0; }, list1(2), 5},
        {"Time2 101", [](TwoToneSettings& s) { s.Time2 = 101; }, list1(2), 5},
        {"Time2 5", [](TwoToneSettings& s) { s.Time2 = 5; }, list1(2), 0},
        {"Time3 30", [](TwoToneSettings& s) { s.Time3 = 30; }, list1(3), 10},
        {"Time3 20", [](TwoToneSettings& s) { s.Time3 = 20; }, list1(3), 20},
        {"Time4 250", [](TwoToneSettings& s) { s.Time4 = 250; }, list1(4), 250},
        {"Time4 251", [](TwoToneSettings& s) { s.Time4 = 251; }, list1(4), 0},
        {"format 14", [](TwoToneSettings& s) { s.DecodeFormat = 14; }, list2(0), 14},
        {"format 15", [](TwoToneSettings& s) { s.DecodeFormat = 15; }, list2(0), 0},
        {"response 2", [](TwoToneSettings& s) { s.DecodeResponse = 2; }, list2(1), 2},
        {"response 3", [](TwoToneSettings& s) { s.DecodeResponse = 3; }, list2(1), 0},
        {"side tone 1", [](TwoToneSettings& s) { s.SideTone = 1; }, [](const Frm2Tone& d) { return d.Check1->Value(); }, 1},
        {"side tone 2", [](TwoToneSettings& s) { s.SideTone = 2; }, [](const Frm2Tone& d) { return d.Check1->Value(); }, 0},
    };
    const TwoToneSettings fresh = Stored();
    for (const ShowCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the same stored settings, so only its own change is in effect.
        Stored() = fresh;
        c.store(Stored());
        const std::vector<std::uint8_t> before = PackedData();
        Frm2Tone d;
        EXPECT_EQ(c.shown(d), c.expected);
        // The fallback is only shown: the stored byte is not changed.
        EXPECT_EQ(PackedData(), before);
    }
}

TEST_F(LoadTest, FormatDecidesTheToneBoxes) {
    struct Case {
        int stored;
        std::array<bool, 4> enabled;
    } cases[] = {
        {0, {true, true, false, false}},  {5, {false, true, false, true}}, {9, {true, false, false, true}},
        {12, {true, false, false, false}}, {13, {false, true, false, false}}, {14, {false, false, true, false}},
        {15, {false, false, false, false}}, {255, {false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Stored().DecodeFormat = static_cast<std::uint8_t>(c.stored);
        Frm2Tone d;
        EXPECT_EQ(EnabledBoxes(d), c.enabled);
    }
    // Picking a format enables its boxes.
    Stored().DecodeFormat = 15;
    Frm2Tone d;
    for (int f = 0; f < kTwoToneFormatCount; ++f) {
        d.Combo2[0]->SetListIndex(f);
        // Picking an item in the list enables the boxes that ToneBoxesOfFormat gives for that
        // index.
        EXPECT_EQ(EnabledBoxes(d), ToneBoxesOfFormat(f)) << f;
    }
    // The response list leaves them alone.
    d.Combo2[1]->SetListIndex(2);
    // The boxes stay as set by the last format picked, kTwoToneFormatCount - 1.
    EXPECT_EQ(EnabledBoxes(d), ToneBoxesOfFormat(kTwoToneFormatCount - 1));
}

// A stored tone of 0, or one whose high byte is 0 or 255, shows the default (321.7 in A, 2043.8 in
// D). 0x0100 is 256 tenths and shows 25.6.
TEST_F(LoadTest, ToneWithoutARadioValueShowsItsDefault) {
    struct Case {
        const char* what;
        std::uint16_t stored;
        const char* shownA;
    } cases[] = {
        {"0", 0, "321.7"}, {"high byte 255", 0xFF20, "321.7"}, {"high byte 0", 0x00FF, "321.7"},
        {"high byte 1", 0x0100, "25.6"}, {"5000", 5000, "500.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetToneFreValue(Stored(), 0, c.stored);
        SetToneFreValue(Stored(), 3, c.stored);
        const std::vector<std::uint8_t> before = PackedData();
        Frm2Tone d;
        EXPECT_EQ(d.Text2[0]->Text(), c.shownA);
        EXPECT_EQ(d.Text2[3]->Text(), c.stored == 0 || (c.stored >> 8) == 0 || (c.stored >> 8) == 255
                                          ? QString("2043.8") : QString(c.shownA));
        EXPECT_EQ(PackedData(), before);
    }
}

// Blank data enables no tone box, falls back to indices 5 and 10 in time lists 2 and 3, and leaves
// all 32 grid rows empty.
TEST_F(LoadTest, BlankRadioDataOpens) {
    LoadBlankRadioData();
    const std::vector<std::uint8_t> before = PackedData();
    Frm2Tone d;
    EXPECT_TRUE(services_.messages.asked.empty());
    EXPECT_EQ(d.Combo2[0]->Text(), "A-B");
    EXPECT_EQ(EnabledBoxes(d), (std::array<bool, 4>{}));
    EXPECT_EQ(d.Combo1[2]->ListIndex(), 5);
    EXPECT_EQ(d.Combo1[3]->ListIndex(), 10);
    EXPECT_EQ(d.Check1->Value(), 0);
    const QString tones[] = {"321.7", "928.1", "626.5", "2043.8"};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(d.Text2[k]->Text(), tones[k]);
    for (int r = 1; r <= 32; ++r) {
        for (int c = 1; c <= 3; ++c) EXPECT_EQ(d.MSHFlexGrid1->TextMatrix(r, c), "") << r << "," << c;
    }
    EXPECT_EQ(PackedData(), before);
}

TEST_F(LoadTest, ChineseTexts) {
    UseLanguage(2);
    Frm2Tone d;
    EXPECT_EQ(d.windowTitle(), Opt(60051));
    // The literal check makes sure the Chinese caption really loads, which comparing with Opt
    // alone could not show.
    EXPECT_EQ(d.windowTitle(), QString::fromUtf8("两音"));
    EXPECT_EQ(d.SSTab1->TabCaption(1), QString::fromUtf8("解码"));
    EXPECT_EQ(d.CommandOK->text(), QString::fromUtf8("确定(&O)"));
}

}  // namespace
}  // namespace k26
