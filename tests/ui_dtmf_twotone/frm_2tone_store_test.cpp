/*
 * Tests how the two-tone dialog stores its settings, with Stored() as the working data the dialog
 * reads and writes. Each dialog edits SettingsEditCopy. OK commits the open grid cell, writes the
 * copy back, recomputes the decode pair from the tones, repoints channels and calls the fixture's
 * showList once. Cancel and the close box leave the packed data byte for byte as it was and never
 * call showList. The tables check the normalisations OK applies, the input filter and limits of
 * the tone boxes, and both byte orders.
 */
#include <QPushButton>
#include <QTest>
#include <functional>

#include "core/channels/channel_table.h"
#include "core/dtmf_twotone/two_tone_tones.h"
#include "platform/check_box.h"
#include "platform/flex_grid.h"
#include "platform/list_box.h"
#include "platform/ss_tab.h"
#include "platform/text_box.h"
#include "support/qt/waits.h"
#include "two_tone_fixture.h"
#include "ui/common/editor_registry.h"
#include "ui/dtmf_twotone/frm_2tone.h"

namespace k26 {
namespace {

// Tests write into this before building a dialog and read it after OK.
TwoToneSettings& Stored() { return Data().Radio.Settings.TwoTone; }

using StoreTest = test::TwoToneTest;

// The new data set's tones A to D are 321.7, 928.1, 626.5 and 2043.8 Hz
// with format "A-B": OK computes the decode pair from them, so the
// template's second count 5172 becomes the formula's 5171, and nothing
// else changes.
TEST_F(StoreTest, NewDataLoadAndOkComputesTheDecodePairOnly) {
    // Guards the template this test relies on: format 0 ("A-B") and a second count one above what
    // the formula gives.
    ASSERT_EQ(Stored().DecodeFormat, 0);
    ASSERT_EQ(Stored().DecodeCount2, HighFirstBytes(5172));
    RadioData expected = Data().Radio;
    // High byte first: 12·256+145 = 3217, tone A in 0.1 Hz; {58, 72} is 14920 = 48000000 / 3217,
    // truncated.
    expected.Settings.TwoTone.DecodeFre1 = {12, 145};
    expected.Settings.TwoTone.DecodeCount1 = {58, 72};
    expected.Settings.TwoTone.DecodeFre2 = HighFirstBytes(9281);
    // 48000000 / 9281 = 5171.8, truncated to 5171.
    expected.Settings.TwoTone.DecodeCount2 = HighFirstBytes(5171);
    Frm2Tone d;
    d.CommandOK->click();
    EXPECT_TRUE(d.IsUnloaded());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(Data().Radio, expected);
    EXPECT_EQ(ui_.showListCalls, 1);
}

// Runs once through Cancel and once through reject(), which is what the close box does.
TEST_F(StoreTest, CancelAndCloseAfterChangesLeaveTheDataUntouched) {
    for (bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "Cancel");
        const std::vector<std::uint8_t> before = PackedData();
        Frm2Tone d;
        d.Combo2[0]->SetListIndex(7);
        d.Combo2[1]->SetListIndex(2);
        for (ListBox* list : d.Combo1) list->SetListIndex(3);
        d.Check1->SetValue(1);
        for (TextBox* box : d.Text2) box->SetText("1500");
        d.MSHFlexGrid1_Click();  // opens tone 1 of code 0
        d.Text1->SetText("");
        d.MSHFlexGrid1->SetRow(4);  // commits it: the code is emptied in the copy
        EXPECT_EQ(Data().SettingsEditCopy.TwoTone.Entries[1].EmptyFlag, 1);
        if (closeBox) {
            d.reject();
        } else {
            d.CommandCancel->click();
        }
        EXPECT_TRUE(d.IsUnloaded());
        EXPECT_EQ(d.result(), QDialog::Rejected);
        EXPECT_EQ(PackedData(), before);
        EXPECT_EQ(ui_.showListCalls, 0);
    }
}

// The first dialog changes its copy and then cancels. Only the second dialog's load decides what
// it shows.
TEST_F(StoreTest, EveryOpeningTakesAFreshCopy) {
    {
        Frm2Tone d;
        d.MSHFlexGrid1_Click();
        d.Text1->SetText("");
        d.MSHFlexGrid1->SetRow(3);
        d.Text2[0]->SetText("777");
        d.CommandCancel->click();
    }
    Frm2Tone again;
    // Loading replaced the emptied copy with the working settings.
    EXPECT_EQ(Data().SettingsEditCopy, Data().Radio.Settings);
    EXPECT_EQ(again.MSHFlexGrid1->TextMatrix(1, 1), "321.7");
    EXPECT_EQ(again.Text2[0]->Text(), "321.7");
}

// Opening and OK without an edit: the normalisations the dialog makes, each
// alone; everything else stays byte for byte.
struct NormalisationCase {
    const char* what;
    std::function<void(TwoToneSettings&)> store;
    std::function<void(TwoToneSettings&)> normalised;
};

// Sets the decode pair for tones A = 321.7 Hz and B = 928.1 Hz; only the second count varies
// between callers.
void DecodeAB(TwoToneSettings& s, int count2) {
    s.DecodeFre1 = HighFirstBytes(3217);
    s.DecodeCount1 = HighFirstBytes(14920);
    s.DecodeFre2 = HighFirstBytes(9281);
    s.DecodeCount2 = HighFirstBytes(static_cast<std::uint16_t>(count2));
}

// Format "A-B": the pair is tones A and B, each count 9600000 / (2 f), that
// is 48000000 over the tone in 0.1 Hz.
void PairFollowsTonesAB(TwoToneSettings& s) {
    // Tones are in 0.1 Hz, so 9600000 / (2 · t / 10) = 48000000 / t, and integer division
    // truncates: 48000000 / 9281 = 5171.
    const int a = ToneFreValue(s, 0);
    const int b = ToneFreValue(s, 1);
    s.DecodeFre1 = HighFirstBytes(static_cast<std::uint16_t>(a));
    s.DecodeCount1 = HighFirstBytes(static_cast<std::uint16_t>(48000000 / a));
    s.DecodeFre2 = HighFirstBytes(static_cast<std::uint16_t>(b));
    s.DecodeCount2 = HighFirstBytes(static_cast<std::uint16_t>(48000000 / b));
}

// Each case starts from the same fresh settings, changes one stored field and expects OK to store
// exactly the normalised form.
TEST_F(StoreTest, OkWithoutAnEditMakesOnlyTheseNormalisations) {
    const NormalisationCase cases[] = {
        {"Time0 0 becomes 5", [](TwoToneSettings& s) { s.Time0 = 0; }, [](TwoToneSettings& s) { s.Time0 = 5; }},
        {"Time1 101 becomes 5", [](TwoToneSettings& s) { s.Time1 = 101; }, [](TwoToneSettings& s) { s.Time1 = 5; }},
        {"Time2 0 becomes 10", [](TwoToneSettings& s) { s.Time2 = 0; }, [](TwoToneSettings& s) { s.Time2 = 10; }},
        {"Time3 30 becomes 10", [](TwoToneSettings& s) { s.Time3 = 30; }, [](TwoToneSettings& s) { s.Time3 = 10; }},
        {"Time4 251 becomes 0", [](TwoToneSettings& s) { s.Time4 = 251; }, [](TwoToneSettings& s) { s.Time4 = 0; }},
        {"response 3 becomes 0", [](TwoToneSettings& s) { s.DecodeResponse = 3; },
         [](TwoToneSettings& s) { s.DecodeResponse = 0; }},
        {"side tone 5 becomes 0", [](TwoToneSettings& s) { s.SideTone = 5; }, [](TwoToneSettings& s) { s.SideTone = 0; }},
        {"format 15 becomes A-B with its pair", [](TwoToneSettings& s) { s.DecodeFormat = 15; },
         [](TwoToneSettings& s) {
             // An out-of-range format falls back to index 0, "A-B".
             s.DecodeFormat = 0;
             DecodeAB(s, 5171);
         }},
        {"tone A 0 becomes 321.7 Hz and the pair is computed", [](TwoToneSettings& s) { SetToneFreValue(s, 0, 0); },
         [](TwoToneSettings& s) {
             SetToneFreValue(s, 0, 3217);
             DecodeAB(s, 5171);
         }},
        {"tone C with high byte 255 becomes 626.5 Hz", [](TwoToneSettings& s) { SetToneFreValue(s, 2, 0xFF00); },
         [](TwoToneSettings& s) {
             SetToneFreValue(s, 2, 6265);
             DecodeAB(s, 5171);
         }},
        {"tone D 200.0 Hz is stored as 280 Hz", [](TwoToneSettings& s) { SetToneFreValue(s, 3, 2000); },
         [](TwoToneSettings& s) {
             // 200.0 Hz is below the store's floor of 280 Hz. The tone box shows its own floor of
             // 288 only when the focus leaves it.
             SetToneFreValue(s, 3, 2800);
             DecodeAB(s, 5171);
         }},
        {"tone B 285.0 Hz stays while its box keeps the focus", [](TwoToneSettings& s) { SetToneFreValue(s, 1, 2850); },
         [](TwoToneSettings&) {}},
        {"decode counts that do not follow the tones are put right", [](TwoToneSettings& s) { DecodeAB(s, 1); },
         [](TwoToneSettings& s) { DecodeAB(s, 5171); }},
        {"a code of the grid that is never opened stays", [](TwoToneSettings& s) { s.Entries[9].Count1 = {0, 7}; },
         [](TwoToneSettings&) {}},
    };
    // Taken once so that every case can restore it and no case leaks into the next.
    const TwoToneSettings fresh = Stored();
    for (const NormalisationCase& c : cases) {
        SCOPED_TRACE(c.what);
        Stored() = fresh;
        c.store(Stored());
        RadioData expected = Data().Radio;
        c.normalised(expected.Settings.TwoTone);
        // Every case ends on format "A-B", whose pair OK always computes.
        PairFollowsTonesAB(expected.Settings.TwoTone);
        // Built after the store change so that its load sees it.
        Frm2Tone d;
        d.CommandOK->click();
        EXPECT_EQ(Stored(), expected.Settings.TwoTone);
        EXPECT_EQ(Data().Radio, expected);
    }
}

// The tones typed into the boxes and the format picked, then OK.
struct CommitCase {
    // The format is a list index; tones are typed texts; the expected pair and tones are in 0.1
    // Hz.
    const char* what;
    int format;
    std::array<const char*, 4> typed;
    std::uint16_t fre1, count1, fre2, count2;
    std::array<std::uint16_t, 4> tones;
};

// Each case types all four boxes and picks a format. The rows show which tones each format pairs:
// 0 uses A and B, 13 uses B alone with zeros for the second pair, 6 uses C then A, 1 uses A then
// C, and 2 uses A then D.
TEST_F(StoreTest, OkStoresTheDecodePairAndTheTones) {
    // Start from tones other than those typed, so that every store computes.
    for (int k = 0; k < 4; ++k) SetToneFreValue(Stored(), k, 5000);
    const CommitCase cases[] = {
        {"A-B", 0, {"321.7", "928.1", "626.5", "2043.8"}, 3217, 14920, 9281, 5171, {3217, 9281, 6265, 20438}},
        {"Long B", 13, {"321.7", "928.1", "626.5", "2043.8"}, 9281, 5171, 0, 0, {3217, 9281, 6265, 20438}},
        {"C-A", 6, {"1000", "", ".", "4000"}, 20000, 2400, 10000, 4800, {10000, 20000, 20000, 31160}},
        {"the store's own lower limit", 1, {"285", "279", "3116", "280"}, 2850, 16842, 31160, 1540,
         {2850, 2800, 31160, 2800}},
        {"half-way tones", 2, {"321.65", "500", "500", "321.75"}, 3216, 14923, 3218, 14918, {3216, 5000, 5000, 3218}},
    };
    const TwoToneSettings fresh = Stored();
    for (const CommitCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Restores the 500 Hz start, so that the typed tones always differ from the stored ones.
        Stored() = fresh;
        Frm2Tone d;
        // Combo2[0] is the decode format list.
        d.Combo2[0]->SetListIndex(c.format);
        for (int k = 0; k < 4; ++k) d.Text2[k]->SetText(c.typed[static_cast<std::size_t>(k)]);
        d.CommandOK->click();
        const TwoToneSettings& s = Stored();
        EXPECT_EQ(s.DecodeFormat, c.format);
        EXPECT_EQ(s.DecodeFre1, HighFirstBytes(c.fre1));
        EXPECT_EQ(s.DecodeCount1, HighFirstBytes(c.count1));
        EXPECT_EQ(s.DecodeFre2, HighFirstBytes(c.fre2));
        EXPECT_EQ(s.DecodeCount2, HighFirstBytes(c.count2));
        for (int k = 0; k < 4; ++k) EXPECT_EQ(ToneFreValue(s, k), c.tones[static_cast<std::size_t>(k)]) << k;
        // The byte orders: the tones low byte first, the decode pair high
        // byte first (321.7 Hz: 145, 12 and 12, 145).
        EXPECT_EQ(s.ToneFre[0], c.tones[0] & 0xFF);
        // Tone A low byte first, so ToneFre[1] holds the high byte.
        EXPECT_EQ(s.ToneFre[1], c.tones[0] >> 8);
        EXPECT_EQ(s.DecodeFre1[0], c.fre1 >> 8);
        EXPECT_EQ(s.DecodeCount1[1], c.count1 & 0xFF);
        for (int k = 0; k < 4; ++k) {
            // After OK the boxes show the stored form of what was typed.
            EXPECT_EQ(d.Text2[k]->Text().toStdString(), ToneStoreText(c.typed[static_cast<std::size_t>(k)]));
        }
    }
}

// The lists map indices to values with an offset. Time0, Time1 and Time2 start at 5 (index 95
// gives 100, 1 gives 6, 0 gives 5), while Time3 and Time4 start at 0.
TEST_F(StoreTest, OkStoresTheListsAndTheSideTone) {
    Frm2Tone d;
    d.Combo1[Frm2Tone::kTime0]->SetListIndex(95);
    d.Combo1[Frm2Tone::kTime1]->SetListIndex(1);
    d.Combo1[Frm2Tone::kTime2]->SetListIndex(0);
    d.Combo1[Frm2Tone::kTime3]->SetListIndex(20);
    d.Combo1[Frm2Tone::kTime4]->SetListIndex(250);
    d.Combo2[Frm2Tone::kDecodeResponse]->SetListIndex(2);
    d.Check1->SetValue(1);
    d.CommandOK->click();
    const TwoToneSettings& s = Stored();
    EXPECT_EQ(s.Time0, 100);
    EXPECT_EQ(s.Time1, 6);
    EXPECT_EQ(s.Time2, 5);
    EXPECT_EQ(s.Time3, 20);
    EXPECT_EQ(s.Time4, 250);
    EXPECT_EQ(s.DecodeResponse, 2);
    EXPECT_EQ(s.SideTone, 1);
}

TEST_F(StoreTest, OkCommitsTheOpenCellAndRepointsTheChannels) {
    // Codes 0 and 2 in use; a 2-tone channel on code 0, a DTMF channel
    // whose 2-tone number is 0 too.
    TwoToneEntry& third = Stored().Entries[3];
    third = Stored().Entries[1];
    ChannelRecord a = EmptyChannelRecord(1);
    a.Used = 1;
    a.SignalKind = 2;
    a.TwoToneIndex = 0;
    ChannelRecord b = EmptyChannelRecord(2);
    b.Used = 1;
    b.SignalKind = 1;
    b.TwoToneIndex = 0;
    Data().Channels[0] = a;
    Data().Channels[1] = b;
    Data().Radio.ChannelCount = 2;

    Frm2Tone d;
    d.MSHFlexGrid1_Click();  // the editor opens over tone 1 of code 0
    ASSERT_FALSE(d.Text1->isHidden());
    d.Text1->SetText("");
    // OK is clicked with the cell editor still open, so OK itself has to commit it before storing.
    d.CommandOK->click();
    EXPECT_EQ(Stored().Entries[1].EmptyFlag, 1);
    // The two-tone channel on the emptied code 0 now points at code 2, the one still in use. The
    // DTMF channel, whose SignalKind is 1, keeps its index.
    EXPECT_EQ(Data().Channels[0].TwoToneIndex, 2);
    EXPECT_EQ(Data().Channels[1].TwoToneIndex, 0);
    EXPECT_EQ(ui_.showListCalls, 1);
}

// Leaving tone box A applies the box's limits: 285 rises to 288 and 4000 falls to 3116. Empty
// gives 288, while "." and "1..2" give 2000. A leading zero is dropped, and 321.65 is shown as
// typed but stored rounded to 3216.
TEST_F(StoreTest, ToneBoxLeftByTheFocusShowsWhatIsStored) {
    struct Case {
        const char* typed;
        const char* shown;
        std::uint16_t stored;
    } cases[] = {
        {"285", "288", 2880}, {"4000", "3116", 31160}, {"", "288", 2880}, {".", "2000", 20000},
        {"1..2", "2000", 20000}, {"0500.5", "500.5", 5005}, {"321.65", "321.65", 3216},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Frm2Tone d;
        // Real key clicks and focus changes need a shown, active window on the tab that holds the
        // tone boxes.
        d.show();
        d.SSTab1->SetTab(Frm2Tone::kDecodeTab);
        d.activateWindow();
        ASSERT_TRUE(test::WaitUntilActive(d));
        d.Text2[0]->setFocus(Qt::TabFocusReason);
        // Selected whole on focus: typing replaces the text.
        if (*c.typed) {
            QTest::keyClicks(d.Text2[0], c.typed);
        } else {
            QTest::keyClick(d.Text2[0], Qt::Key_Backspace);
        }
        QTest::keyClick(d.Text2[0], Qt::Key_Return);  // Enter moves on like Tab
        EXPECT_NE(QApplication::focusWidget(), d.Text2[0]);
        EXPECT_EQ(d.Text2[0]->Text(), c.shown);
        d.CommandOK->click();
        // What is stored matches what the box shows after the focus left it.
        EXPECT_EQ(ToneFreValue(Stored(), 0), c.stored);
    }
}

// Letters, '-' and spaces are dropped, and the digits typed after 123.45 are refused as well.
TEST_F(StoreTest, ToneBoxesTakeDigitsAndAPointOnly) {
    Frm2Tone d;
    d.show();
    d.SSTab1->SetTab(Frm2Tone::kDecodeTab);
    d.activateWindow();
    ASSERT_TRUE(test::WaitUntilActive(d));
    d.Text2[1]->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(d.Text2[1], "1a2-3 .4x5678");
    EXPECT_EQ(d.Text2[1]->Text(), "123.45");
}

TEST_F(StoreTest, OpenerShowsTheDialogModally) {
    const std::vector<std::uint8_t> before = PackedData();
    // The fixture's modal service runs this action on the dialog when it is shown modally, in
    // place of a user.
    services_.modal.actions.push_back([](QDialog& dialog) {
        auto& d = dynamic_cast<Frm2Tone&>(dialog);
        d.Combo1[Frm2Tone::kTime3]->SetListIndex(4);
        d.CommandOK->click();
    });
    OpenEditor("Frm2Tone");
    EXPECT_EQ(services_.modal.shown, QStringList{"Frm2Tone"});
    // Index 4 stores 4 because the Time3 list starts at 0.
    EXPECT_EQ(Stored().Time3, 4);
    EXPECT_NE(PackedData(), before);
}

}  // namespace
}  // namespace k26
