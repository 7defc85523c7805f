// The channel editor shows and stores a channel from its table: every row
// with a field or a text, none by a call of its own.
#include <algorithm>
#include <set>
#include <string>

#include "chedit_fixture.h"
#include "core/texts/fixed_text_fill.h"

namespace k26::test {
namespace {

using ChEditTable = ChEditTest;

bool ComesUp(const ControlRow& row, const ChannelRecord& ch) {
    if (!row.When) return true;
    const std::vector<int>& values = row.When->Values;
    return std::find(values.begin(), values.end(), row.When->Field.Get(ch)) != values.end();
}

std::string Name(const ControlRow& row) { return row.Name.ObjectName().toStdString(); }

// The boxes that edit the channel name their text; the other boxes of the
// name are the first one's.
TEST_F(ChEditTable, EveryBoxThatEditsTheChannelNamesItsText) {
    const std::set<std::string> editing = {"Text1_0", "Text1_1", "Text1_2", "Text1_10", "Text2"};
    for (const ControlRow& row : FrmCHEdit::Table().Rows) {
        if (row.Kind != ControlKind::Text) continue;
        SCOPED_TRACE(Name(row));
        EXPECT_EQ(static_cast<bool>(row.Text), editing.count(Name(row)) == 1);
    }
    const ControlRow& name = *std::find_if(FrmCHEdit::Table().Rows.begin(), FrmCHEdit::Table().Rows.end(),
                                           [](const ControlRow& r) { return Name(r) == "Text1_2"; });
    EXPECT_EQ(name.Boxes.Count, static_cast<std::size_t>(FrmCHEdit::kNameBoxes));
    EXPECT_EQ(name.Text.Width(), 7u);
}

// Three channels that between them bring every row up with a value other
// than its first item's (or, for a text, other than empty): opened and
// confirmed without an edit, each row's field or text comes back as it was.
// A row the load passed over would store its first item instead.
TEST_F(ChEditTable, EveryRowShowsAndStoresItsFieldOrText) {
    Data().Radio.Settings.TwoTone.Entries[6].EmptyFlag = 0;
    Data().Radio.Settings.FiveTone.Entries[43].EmptyFlag = 0;

    ChannelRecord dtmf = StoredChannel(1, "014550000", "000060000", 1);
    SetFixedText(dtmf.Name, "REPEAT1");
    SetFixedText(dtmf.PttIdCode, "12345");
    dtmf.Step = 3;
    dtmf.Bandwidth = 1;
    dtmf.TxPower = 1;
    dtmf.SignalKind = 1;
    dtmf.DtmfCodeIndex = 7;
    dtmf.RxToneType = 1;
    dtmf.RxCtcss = 20;
    dtmf.TxToneType = 2;
    dtmf.TxDcs = 83;
    dtmf.TxDcsInvert = 1;
    dtmf.Scrambler = 1;
    dtmf.DtmfPttIdMode = 2;
    dtmf.SquelchMode = 3;
    dtmf.ExtraDisplay = 5;
    dtmf.BusyLock = 1;
    dtmf.TxInhibit = 1;
    dtmf.Talkaround = 1;
    dtmf.Compander = 1;
    dtmf.ScanSkip = 1;
    dtmf.PttIdDecode = 1;

    ChannelRecord fiveTone = StoredChannel(2, "016000000", "000500000", 2);
    fiveTone.SignalKind = 3;
    fiveTone.FiveToneIndex = 42;
    fiveTone.RxToneType = 2;
    fiveTone.RxDcs = 19;
    fiveTone.RxDcsInvert = 1;
    fiveTone.TxToneType = 1;
    fiveTone.TxCtcss = 13;
    fiveTone.FiveTonePttIdMode = 3;
    fiveTone.Reverse = 1;
    fiveTone.SquelchMode = 4;

    ChannelRecord twoTone = StoredChannel(3, "014412500");
    twoTone.SignalKind = 2;
    twoTone.TwoToneIndex = 5;

    const std::vector<ChannelRecord> channels = {dtmf, fiveTone, twoTone};
    for (const ChannelRecord& ch : channels) Put(ch);
    std::set<std::string> shownOtherThanFirst;
    for (std::size_t s = 0; s < channels.size(); ++s) {
        const ChannelRecord& before = channels[s];
        SCOPED_TRACE(before.Id);
        auto d = Open(before.Id);
        d->CommandOK_Click();
        ASSERT_TRUE(d->IsUnloaded());
        const ChannelRecord& after = Slot(static_cast<int>(s));
        for (const ControlRow& row : FrmCHEdit::Table().Rows) {
            if (!ComesUp(row, before)) continue;
            SCOPED_TRACE(Name(row));
            if (row.Field && !row.ShowOnly) {
                EXPECT_EQ(row.Field.Get(after), row.Field.Get(before));
                if (row.Field.Get(before) != 0) shownOtherThanFirst.insert(Name(row));
            }
            if (row.Text) {
                EXPECT_EQ(row.Text.Show(after), row.Text.Show(before));
                if (!row.Text.Show(before).empty()) shownOtherThanFirst.insert(Name(row));
            }
        }
    }
    for (const ControlRow& row : FrmCHEdit::Table().Rows) {
        if ((row.Field && !row.ShowOnly) || row.Text) {
            EXPECT_EQ(shownOtherThanFirst.count(Name(row)), 1u) << Name(row) << " is never shown with a value";
        }
    }
    EXPECT_TRUE(ui.messages.empty());
}

}  // namespace
}  // namespace k26::test
