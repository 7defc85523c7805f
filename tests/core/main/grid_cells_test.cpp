/*
 * Checks the cell texts of the channel grid, built by ChannelRowTexts from a ChannelRecord and the
 * CTCSS, DCS and step lookup lists. It also checks the row labels, column headers and window
 * caption. Each cell case starts from the same channel, applies one change, and compares one
 * column in both a full rebuild and a one-row refresh. The fixture sets the default band before
 * each test, and UseLanguage switches headers, caption and name decoding.
 */
#include "core/main/grid_cells.h"

#include <functional>

#include "core/channels/channel_table.h"
#include "core/frequency/band_text.h"
#include "support/core_test_fixture.h"

namespace k26 {
namespace {

// Put fills the field with blanks, copies the text in, and adds a NUL only when the text is
// shorter than the field. A text of exactly N characters therefore has no terminator.
template <std::size_t N>
void Put(FixedText<N>& field, std::string_view text) {
    field.fill(' ');
    std::copy(text.begin(), text.end(), field.begin());
    if (text.size() < N) field[text.size()] = '\0';
}

// The frequencies are nine digits, four before the point and five after. "014552500" shows as
// 145.52500, and an offset of "000060000" is 0.6 MHz, so a shift gives 144.92500 or 146.12500.
ChannelRecord Channel145() {
    ChannelRecord ch = EmptyChannelRecord(5);
    ch.Used = 1;
    Put(ch.RxFreq, "014552500");
    Put(ch.TxOffset, "000060000");
    Put(ch.Name, "Base");
    return ch;
}

class GridCells : public test::CoreTest {
protected:
    void SetUp() override { SetDefaultBand(); }

    // ChannelRowTexts picks the decode, encode and step texts by indexing these lists with the
    // record's stored values.
    GridLookups lists_{CtcssListTexts(), DcsListTexts(), StepListTexts()};
};

TEST_F(GridCells, LookupListsHoldTheStoredValuesTexts) {
    // The DCS index reads as the octal code: 8 is 010, 19 is 023, and 511 is 777.
    ASSERT_EQ(lists_.Ctcss.size(), 51u);
    EXPECT_EQ(lists_.Ctcss.front(), "62.5");
    EXPECT_EQ(lists_.Ctcss.back(), "254.1");
    ASSERT_EQ(lists_.Dcs.size(), 512u);
    EXPECT_EQ(lists_.Dcs[8], "010N");
    EXPECT_EQ(lists_.Dcs[19], "023N");
    EXPECT_EQ(lists_.Dcs[511], "777N");
    ASSERT_EQ(lists_.Steps.size(), 10u);
    EXPECT_EQ(lists_.Steps[5], "12.5K");
}

// Each case changes the 145.525 MHz channel and checks one column.
struct CellCase {
    const char* what;
    std::function<void(ChannelRecord&)> change;
    int column;  // 1..10
    const char* full;
    const char* oneRow;  // nullptr: as in the full rebuild
};

TEST_F(GridCells, RowTextsFollowTheCellRules) {
    // An out-of-range relation, power, DCS, CTCSS, DTMF or 2tone value shows item 0. By contrast,
    // a step outside the list shows nothing, and an unknown tone type or signalling shows None.
    // Bandwidth 3 is the one case where a full rebuild and a one-row refresh differ. An rx of all
    // F marks an empty channel, so the shifted tx stays empty. An rx of 99.525 MHz shifted down
    // gives 98.92500, with no leading zero. A DTMF index shows as M plus index+1.
    const CellCase cases[] = {
        {"rx text", [](ChannelRecord&) {}, 1, "145.52500", nullptr},
        {"name", [](ChannelRecord&) {}, 3, "Base", nullptr},
        {"shift below", [](ChannelRecord& c) { c.ShiftDir = 1; }, 2, "144.92500", nullptr},
        {"shift above", [](ChannelRecord& c) { c.ShiftDir = 2; }, 2, "146.12500", nullptr},
        {"no shift", [](ChannelRecord& c) { c.ShiftDir = 0; }, 2, "145.52500", nullptr},
        {"unknown shift", [](ChannelRecord& c) { c.ShiftDir = 3; }, 2, "145.52500", nullptr},
        {"tx below 100 MHz drops the leading zero",
         [](ChannelRecord& c) { Put(c.RxFreq, "009952500"); c.ShiftDir = 1; }, 2, "98.92500", nullptr},
        {"empty channel with shift repeats the empty rx",
         [](ChannelRecord& c) { Put(c.RxFreq, "FFFFFFFFF"); c.ShiftDir = 2; }, 2, "", nullptr},
        {"step 12.5K", [](ChannelRecord& c) { c.Step = 5; }, 4, "12.5K", nullptr},
        {"step 10 is empty", [](ChannelRecord& c) { c.Step = 10; }, 4, "", nullptr},
        {"step -1 is empty", [](ChannelRecord& c) { c.Step = -1; }, 4, "", nullptr},
        {"bandwidth 0", [](ChannelRecord& c) { c.Bandwidth = 0; }, 5, "25K", nullptr},
        {"bandwidth 3 differs by refresh", [](ChannelRecord& c) { c.Bandwidth = 3; }, 5, "20K", "12.5K"},
        {"bandwidth -1", [](ChannelRecord& c) { c.Bandwidth = -1; }, 5, "12.5K", nullptr},
        {"relation 1", [](ChannelRecord& c) { c.SignalRelation = 1; }, 6, "OR", nullptr},
        {"relation 2 counts as 0", [](ChannelRecord& c) { c.SignalRelation = 2; }, 6, "AND", nullptr},
        {"relation -1 counts as 0", [](ChannelRecord& c) { c.SignalRelation = -1; }, 6, "AND", nullptr},
        {"power 1", [](ChannelRecord& c) { c.TxPower = 1; }, 7, "Medium", nullptr},
        {"power 2", [](ChannelRecord& c) { c.TxPower = 2; }, 7, "Low", nullptr},
        {"power 3 counts as 0", [](ChannelRecord& c) { c.TxPower = 3; }, 7, "High", nullptr},
        {"power -2 counts as 0", [](ChannelRecord& c) { c.TxPower = -2; }, 7, "High", nullptr},
        {"dcs 19", [](ChannelRecord& c) { c.RxToneType = 2; c.RxDcs = 19; }, 8, "D023N", nullptr},
        {"dcs 19 inverted", [](ChannelRecord& c) { c.RxToneType = 2; c.RxDcs = 19; c.RxDcsInvert = 1; }, 8,
         "D023I", nullptr},
        {"dcs 600 counts as 0", [](ChannelRecord& c) { c.RxToneType = 2; c.RxDcs = 600; }, 8, "D000N", nullptr},
        {"dcs -5 counts as 0", [](ChannelRecord& c) { c.RxToneType = 2; c.RxDcs = -5; }, 8, "D000N", nullptr},
        {"ctcss 51 counts as 0", [](ChannelRecord& c) { c.RxToneType = 1; c.RxCtcss = 51; }, 8, "62.5", nullptr},
        {"ctcss -1 counts as 0", [](ChannelRecord& c) { c.RxToneType = 1; c.RxCtcss = -1; }, 8, "62.5", nullptr},
        {"ctcss 13", [](ChannelRecord& c) { c.RxToneType = 1; c.RxCtcss = 13; }, 8, "100.0", nullptr},
        {"tone type 0", [](ChannelRecord& c) { c.RxToneType = 0; }, 8, "None", nullptr},
        {"tone type 3", [](ChannelRecord& c) { c.RxToneType = 3; }, 8, "None", nullptr},
        {"tx tone", [](ChannelRecord& c) { c.TxToneType = 1; c.TxCtcss = 50; }, 9, "254.1", nullptr},
        {"dtmf 15", [](ChannelRecord& c) { c.SignalKind = 1; c.DtmfCodeIndex = 15; }, 10, "DTMF M16", nullptr},
        {"dtmf -4 counts as 0", [](ChannelRecord& c) { c.SignalKind = 1; c.DtmfCodeIndex = -4; }, 10, "DTMF M1",
         nullptr},
        {"2tone 0", [](ChannelRecord& c) { c.SignalKind = 2; c.TwoToneIndex = 0; }, 10, "2tone 0", nullptr},
        {"2tone -1 counts as 0", [](ChannelRecord& c) { c.SignalKind = 2; c.TwoToneIndex = -1; }, 10, "2tone 0",
         nullptr},
        {"5tone 42", [](ChannelRecord& c) { c.SignalKind = 3; c.FiveToneIndex = 42; }, 10, "5tone 42", nullptr},
        {"no signalling", [](ChannelRecord& c) { c.SignalKind = 0; }, 10, "None", nullptr},
        {"unknown signalling", [](ChannelRecord& c) { c.SignalKind = 9; }, 10, "None", nullptr},
    };
    for (const CellCase& c : cases) {
        ChannelRecord ch = Channel145();
        c.change(ch);
        const auto full = ChannelRowTexts(ch, lists_, GridRefresh::Full);
        const auto one = ChannelRowTexts(ch, lists_, GridRefresh::OneRow);
        // Columns are numbered from 1, and the returned texts are indexed from 0.
        const std::size_t i = static_cast<std::size_t>(c.column - 1);
        EXPECT_EQ(full[i], c.full) << c.what;
        EXPECT_EQ(one[i], c.oneRow ? c.oneRow : c.full) << c.what;
    }
}

TEST_F(GridCells, NamesAreDecodedInTheCodePageOfTheLanguage) {
    ChannelRecord ch = Channel145();
    Put(ch.Name, "\xD6\xD0\xCE\xC4");  // GBK bytes of 中文
    UseLanguage(2);
    // Language 2 decodes the name as GBK. Language 1 turns each byte into the code point of the
    // same value.
    EXPECT_EQ(ChannelRowTexts(ch, lists_, GridRefresh::Full)[2], "中文");
    UseLanguage(1);
    EXPECT_EQ(ChannelRowTexts(ch, lists_, GridRefresh::Full)[2], "\u00D6\u00D0\u00CE\u00C4");
}

TEST_F(GridCells, LabelsHeadersAndCaption) {
    // Rows 1..200 show the channel number minus one, and rows 201..203 show PA, PB and VFO. Row 0
    // and rows past 203 show nothing, and so does header 11, which is past the last column. The
    // caption is K_26[model:band][File:path], and its File label follows the language.
    EXPECT_EQ(GridRowLabel(1), "0");
    EXPECT_EQ(GridRowLabel(200), "199");
    EXPECT_EQ(GridRowLabel(201), "PA");
    EXPECT_EQ(GridRowLabel(202), "PB");
    EXPECT_EQ(GridRowLabel(203), "VFO");
    EXPECT_EQ(GridRowLabel(0), "");
    EXPECT_EQ(GridRowLabel(204), "");
    EXPECT_EQ(GridHeaderText(0), "CH");
    EXPECT_EQ(GridHeaderText(8), "CTCSS/DCS\nDecode");
    EXPECT_EQ(GridHeaderText(9), "CTCSS/DCS\nEncode");
    EXPECT_EQ(GridHeaderText(11), "");
    EXPECT_EQ(MainCaption("K-26", "Rx(136 - 174 MHz) Tx(136 - 174 MHz)", "new.dat"),
              "K_26[K-26:Rx(136 - 174 MHz) Tx(136 - 174 MHz)][File:new.dat]");
    UseLanguage(2);
    EXPECT_EQ(GridHeaderText(0), "信道");
    EXPECT_EQ(MainCaption("K-26", "b", "/x/a.dat"), "K_26[K-26:b][文件:/x/a.dat]");
}

}  // namespace
}  // namespace k26
