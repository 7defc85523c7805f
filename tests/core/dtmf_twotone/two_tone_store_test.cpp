/*
 * Tests how the 2-tone settings are stored from the dialog and repaired on load. Tone boxes are
 * written into ToneFre, and the format's tones give the decode frequency and count pairs. The load
 * repair, the list value rules with their fallbacks, the list items and how format names match
 * their tones are checked too. The code grid's per-cell commits into an entry close the file. Pair
 * fields are written with HighFirstBytes, while ToneFre is compared as its raw byte array.
 */
#include "core/dtmf_twotone/two_tone_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/dtmf_twotone/two_tone_lists.h"
#include "core/dtmf_twotone/two_tone_tones.h"
#include "core/helpers/list_value.h"
#include "core/state/program_state.h"
#include "core/texts/fixed_text.h"
#include "core/texts/fixed_text_fill.h"

namespace k26 {
namespace {

using Tones = std::array<std::string, 4>;

// The box texts of the tones most cases start from.
const Tones kDefaultTones = {"321.7", "928.1", "626.5", "2043.8"};

// A record whose tones and decode fields differ from every case below.
TwoToneSettings OtherRecord() {
    // Tones of 5000 to 5003 tenths, format 3 and {1, 1} decode pairs differ from every expected
    // value, so each field a store leaves unwritten shows up.
    TwoToneSettings s;
    for (int k = 0; k < 4; ++k) SetToneFreValue(s, k, static_cast<std::uint16_t>(5000 + k));
    s.DecodeFormat = 3;
    s.DecodeFre1 = s.DecodeFre2 = s.DecodeCount1 = s.DecodeCount2 = {1, 1};
    return s;
}

struct DecodeCase {
    const char* what;
    int format;
    Tones boxes;
    BytePair fre1, count1, fre2, count2;
    std::array<std::uint8_t, 8> toneFre;
};

// The format picks the tones of the decode pair: A-B uses tones A and B, and D-C uses D then C. A
// Long format uses one tone and zeroes the second pair. Out-of-range or non-numeric boxes are
// clamped or replaced before storing.
TEST(TwoToneStore, DecodePairAndTonesOfTheFormats) {
    const DecodeCase cases[] = {
        {"A-B", 0, kDefaultTones, {12, 145}, {58, 72}, HighFirstBytes(9281), HighFirstBytes(5171),
         {145, 12, 0x41, 0x24, 0x79, 0x18, 0xD6, 0x4F}},
        {"Long B: B and nothing", 13, kDefaultTones, HighFirstBytes(9281), HighFirstBytes(5171), {0, 0}, {0, 0},
         {145, 12, 0x41, 0x24, 0x79, 0x18, 0xD6, 0x4F}},
        {"D-C", 11, kDefaultTones, HighFirstBytes(20438), HighFirstBytes(2348), HighFirstBytes(6265),
         HighFirstBytes(7661), {145, 12, 0x41, 0x24, 0x79, 0x18, 0xD6, 0x4F}},
        {"limits and not-a-number boxes", 1, {"100", "", "5000", "."}, HighFirstBytes(2800),
         HighFirstBytes(17142), HighFirstBytes(31160), HighFirstBytes(1540),
         {0xF0, 0x0A, 0x20, 0x4E, 0xB8, 0x79, 0x20, 0x4E}},
        {"half-way tone", 12, {"321.65", "928.1", "626.5", "2043.8"}, HighFirstBytes(3216),
         HighFirstBytes(14923), {0, 0}, {0, 0}, {0x90, 0x0C, 0x41, 0x24, 0x79, 0x18, 0xD6, 0x4F}},
    };
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE(c.what);
        TwoToneSettings s = OtherRecord();
        const Tones shown = StoreTwoToneTones(s, c.format, c.boxes);
        EXPECT_EQ(s.DecodeFormat, c.format);
        EXPECT_EQ(s.DecodeFre1, c.fre1);
        EXPECT_EQ(s.DecodeCount1, c.count1);
        EXPECT_EQ(s.DecodeFre2, c.fre2);
        EXPECT_EQ(s.DecodeCount2, c.count2);
        EXPECT_EQ(s.ToneFre, c.toneFre);
        // The returned texts are the boxes as ToneStoreText clamps them, which the dialog shows
        // after OK.
        for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(shown[k], ToneStoreText(c.boxes[k]));
    }
}

// The pair is recomputed on every store, so loaded counts are replaced even when nothing changed.
// A tone the format does not use leaves the pair as the other tones give it.
TEST(TwoToneStore, DecodePairAlwaysFollowsTheTonesAndTheFormat) {
    // The template's counts (5172 for 928.1 Hz, one above the formula's
    // 5171) and counts that follow no tone are put right, also when nothing
    // they depend on changed.
    TwoToneSettings loaded;
    for (int k = 0; k < 4; ++k) SetToneFreValue(loaded, k, kDefaultToneTenths[static_cast<std::size_t>(k)]);
    loaded.DecodeFre1 = HighFirstBytes(3217);
    loaded.DecodeFre2 = HighFirstBytes(9281);
    loaded.DecodeCount1 = HighFirstBytes(14920);
    loaded.DecodeCount2 = HighFirstBytes(5172);

    struct Change {
        const char* what;
        int storedFormat;
        int format;
        Tones boxes;
        BytePair fre1, count1, fre2, count2;
    } changes[] = {
        {"nothing changed", 0, 0, kDefaultTones, {12, 145}, {58, 72}, HighFirstBytes(9281), HighFirstBytes(5171)},
        {"format", 0, 12, kDefaultTones, {12, 145}, {58, 72}, {0, 0}, {0, 0}},
        {"a tone the format does not use", 0, 0, {"321.7", "928.1", "700", "2043.8"}, {12, 145}, {58, 72},
         HighFirstBytes(9281), HighFirstBytes(5171)},
        {"stored format 15", 15, 0, kDefaultTones, {12, 145}, {58, 72}, HighFirstBytes(9281), HighFirstBytes(5171)},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        TwoToneSettings s = loaded;
        // A stored format past the last item does not keep the pair from being rebuilt from the
        // chosen format.
        s.DecodeFormat = static_cast<std::uint8_t>(c.storedFormat);
        StoreTwoToneTones(s, c.format, c.boxes);
        EXPECT_EQ(s.DecodeFre1, c.fre1);
        EXPECT_EQ(s.DecodeCount1, c.count1);
        EXPECT_EQ(s.DecodeFre2, c.fre2);
        EXPECT_EQ(s.DecodeCount2, c.count2);
        // Count2 is checked against DecodeFieldsOf on the same clamped texts, so the store and the
        // helper must agree.
        Tones clamped;
        for (std::size_t k = 0; k < 4; ++k) clamped[k] = ToneStoreText(c.boxes[k]);
        const TwoToneDecodeFields d = DecodeFieldsOf(c.format, clamped);
        EXPECT_EQ(s.DecodeCount2, d.Count2);
    }
}

// A tone whose high byte is 0 or 255 is replaced by its default, and high bytes 1 to 254 are kept.
// A side tone of 7 becomes 0, while 1 stays.
TEST(TwoToneStore, LoadRepairsTonesAndSideTone) {
    struct Case {
        const char* what;
        std::uint16_t stored;
        std::uint16_t shown;
    } cases[] = {
        {"0", 0, 0}, {"high byte 0", 0x00FF, 0}, {"high byte 255", 0xFF10, 0},
        {"high byte 1", 0x0100, 0x0100}, {"high byte 254", 0xFE00, 0xFE00}, {"in range", 5000, 5000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TwoToneSettings s;
        for (int k = 0; k < 4; ++k) SetToneFreValue(s, k, c.stored);
        s.SideTone = 7;
        RepairTwoToneSettings(s);
        EXPECT_EQ(s.SideTone, 0);
        for (int k = 0; k < 4; ++k) {
            const std::uint16_t expected = c.shown != 0 ? c.shown : kDefaultToneTenths[static_cast<std::size_t>(k)];
            EXPECT_EQ(ToneFreValue(s, k), expected);
            // The box texts are the repaired tenths as TenthsText writes them.
            EXPECT_EQ(ToneBoxTexts(s)[static_cast<std::size_t>(k)], TenthsText(expected));
        }
    }
    TwoToneSettings on;
    on.SideTone = 1;
    RepairTwoToneSettings(on);
    EXPECT_EQ(on.SideTone, 1);
    EXPECT_EQ(ToneBoxTexts(on)[0], "321.7");
}

// Time2 uses the offset and a fallback: stored 10 shows item 5, 100 shows item 95, and 0 and 101
// fall back to item 5. Without a fallback, Time0 4 shows item 0. The gap list falls back to item
// 10 for 30 and shows item 20 for 20.
TEST(TwoToneStore, StoredListValuesAndTheirFallbacks) {
    // The lists' values as the 2-tone dialog's rows give them.
    const ListValue time{.Offset = kTwoToneTimeOffset};
    const ListValue time2{.Offset = kTwoToneTimeOffset, .Fallback = kTime2FallbackIndex};
    const ListValue gap{.Fallback = kTime3FallbackIndex};
    const ListValue byIndex{};
    struct Case {
        const char* what;
        int stored;
        const ListValue& rule;
        ListItems items;
        int index;
    } cases[] = {
        {"Time2 0", 0, time2, TwoToneTimeItems(), 5},
        {"Time2 10", 10, time2, TwoToneTimeItems(), 5},
        {"Time2 100", 100, time2, TwoToneTimeItems(), 95},
        {"Time2 101", 101, time2, TwoToneTimeItems(), 5},
        {"Time0 4", 4, time, TwoToneTimeItems(), 0},
        {"Time3 30", 30, gap, TwoToneGapItems(), 10},
        {"Time3 20", 20, gap, TwoToneGapItems(), 20},
        {"Time4 251", 251, byIndex, TwoToneResetTimeItems(), 0},
        {"format 15", 15, byIndex, TwoToneFormatItems(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ShownItem(c.rule, c.stored, c.items), c.index);
    }
    EXPECT_EQ(TwoToneTimeItems()[kTime2FallbackIndex], "1.0");
    EXPECT_EQ(TwoToneGapItems()[kTime3FallbackIndex], "1000");
}

TEST(TwoToneStore, ListsHaveTheirItems) {
    const ListItems times = TwoToneTimeItems();
    ASSERT_EQ(times.size(), 96u);
    EXPECT_EQ(times.front(), "0.5");
    EXPECT_EQ(times.back(), "10.0");
    const ListItems gaps = TwoToneGapItems();
    ASSERT_EQ(gaps.size(), 21u);
    EXPECT_EQ(gaps[3], "300");
    EXPECT_EQ(gaps.back(), "2000");
    const ListItems reset = TwoToneResetTimeItems();
    ASSERT_EQ(reset.size(), 251u);
    EXPECT_EQ(reset.front(), "0.0");
    EXPECT_EQ(reset[123], "12.3");
    EXPECT_EQ(reset.back(), "25.0");
    // Item j of the time list names j + 5 tenths, from "0.5" to "10.0".
    for (std::size_t j = 0; j < times.size(); ++j) EXPECT_EQ(times[j], TenthsText(static_cast<int>(j) + 5));

    const ListItems formats = TwoToneFormatItems();
    const ListItems expected = {"A-B", "A-C", "A-D", "B-A", "B-C", "B-D", "C-A", "C-B",
                                "C-D", "D-A", "D-B", "D-C", "Long A", "Long B", "Long C"};
    EXPECT_EQ(formats, expected);
    // Each item names the tones its format uses, in order.
    for (int f = 0; f < kTwoToneFormatCount; ++f) {
        const TwoToneFormatTones t = TonesOfFormat(f);
        const std::string& item = formats[static_cast<std::size_t>(f)];
        EXPECT_EQ(item.back(), t.Second < 0 ? 'A' + t.First : 'A' + t.Second) << item;
        const std::array<bool, 4> boxes = ToneBoxesOfFormat(f);
        EXPECT_EQ(std::count(boxes.begin(), boxes.end(), true), t.Second < 0 ? 1 : 2) << item;
    }
    // A format outside the list uses no tone boxes.
    EXPECT_EQ(ToneBoxesOfFormat(15), (std::array<bool, 4>{}));
    EXPECT_EQ(ToneBoxesOfFormat(-1), (std::array<bool, 4>{}));
}

// --- The code grid ---

TwoToneEntry UsedEntry() {
    // An entry in use with both tones and the name "CALL", which each commit case starts from.
    TwoToneEntry e;
    e.EmptyFlag = 0;
    e.Count1 = HighFirstBytes(1865);
    e.Fre1 = HighFirstBytes(3217);
    e.Count2 = HighFirstBytes(646);
    e.Fre2 = HighFirstBytes(9281);
    SetFixedText(e.Name, "CALL");
    return e;
}

// A tone is stored as tenths with its matching count, and values beyond the limits are clamped, so
// 5000 becomes 3116.0. A 321.65 is stored as 3216. An empty or non-numeric tone 1 clears the whole
// entry and marks it empty. The same in tone 2 zeroes only its own pair.
TEST(TwoToneStore, ToneCellCommits) {
    struct Case {
        const char* what;
        int col;
        const char* typed;
        const char* cell;
        bool clearsRow;
        std::int16_t emptyFlag;
        BytePair count1, fre1, count2, fre2;
        const char* name;
    } cases[] = {
        {"1000 as tone 1", 1, "1000", "1000.0", false, 0, {2, 88}, {39, 16}, HighFirstBytes(646),
         HighFirstBytes(9281), "CALL"},
        {"100 as tone 1", 1, "100", "288.0", false, 0, HighFirstBytes(2083), HighFirstBytes(2880),
         HighFirstBytes(646), HighFirstBytes(9281), "CALL"},
        {"5000 as tone 2", 2, "5000", "3116.0", false, 0, HighFirstBytes(1865), HighFirstBytes(3217),
         HighFirstBytes(192), HighFirstBytes(31160), "CALL"},
        {"half-way tone 2", 2, "321.65", "321.6", false, 0, HighFirstBytes(1865), HighFirstBytes(3217),
         HighFirstBytes(1865), HighFirstBytes(3216), "CALL"},
        {"tone 1 emptied", 1, "", "", true, 1, {0, 0}, {0, 0}, {0, 0}, {0, 0}, ""},
        {"tone 1 a lone point", 1, ".", "", true, 1, {0, 0}, {0, 0}, {0, 0}, {0, 0}, ""},
        {"tone 2 emptied", 2, "", "", false, 0, HighFirstBytes(1865), HighFirstBytes(3217), {0, 0}, {0, 0},
         "CALL"},
        {"tone 2 two points", 2, "1..2", "", false, 0, HighFirstBytes(1865), HighFirstBytes(3217), {0, 0},
         {0, 0}, "CALL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TwoToneEntry e = UsedEntry();
        const TwoToneCellResult r = CommitToneCell(e, c.col, c.typed);
        EXPECT_EQ(r.Cell, c.cell);
        EXPECT_EQ(r.ClearsRow, c.clearsRow);
        EXPECT_EQ(e.EmptyFlag, c.emptyFlag);
        EXPECT_EQ(e.Count1, c.count1);
        EXPECT_EQ(e.Fre1, c.fre1);
        EXPECT_EQ(e.Count2, c.count2);
        EXPECT_EQ(e.Fre2, c.fre2);
        EXPECT_EQ(TrimAtNull(e.Name), c.name);
    }
    // A tone 1 typed into an empty entry puts the code in use.
    TwoToneEntry empty;
    empty.EmptyFlag = 1;
    CommitToneCell(empty, 1, "1000");
    EXPECT_EQ(empty.EmptyFlag, 0);
    EXPECT_EQ(TwoToneRowCells(empty)[0], "1000.0");
}

// A row shows nothing while the entry is empty or Count1 is zero. A zero Count2 blanks only the
// tone-2 cell.
TEST(TwoToneStore, RowCellsShowCodesInUseOnly) {
    struct Case {
        const char* what;
        std::int16_t emptyFlag;
        int count1;
        int count2;
        std::array<std::string, 3> cells;
    } cases[] = {
        {"in use", 0, 1865, 646, {"321.7", "928.1", "CALL"}},
        {"single tone", 0, 1865, 0, {"321.7", "", "CALL"}},
        {"in use but no count", 0, 0, 646, {"", "", ""}},
        {"empty", 1, 1865, 646, {"", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TwoToneEntry e = UsedEntry();
        e.EmptyFlag = c.emptyFlag;
        e.Count1 = HighFirstBytes(static_cast<std::uint16_t>(c.count1));
        e.Count2 = HighFirstBytes(static_cast<std::uint16_t>(c.count2));
        EXPECT_EQ(TwoToneRowCells(e), c.cells);
    }
}

// A name is cut to seven characters and trailing spaces are trimmed. A NUL follows the name unless
// it fills the field, and the rest stays blanks. Leading spaces are kept.
TEST(TwoToneStore, NameCellCommits) {
    struct Case {
        const char* typed;
        const char* cell;
        FixedText<7> stored;
    } cases[] = {
        {"ABCDEFGHIJ", "ABCDEFG", {'A', 'B', 'C', 'D', 'E', 'F', 'G'}},
        {"AB  ", "AB", {'A', 'B', '\0', ' ', ' ', ' ', ' '}},
        {"", "", {'\0', ' ', ' ', ' ', ' ', ' ', ' '}},
        {" X", " X", {' ', 'X', '\0', ' ', ' ', ' ', ' '}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        TwoToneEntry e = UsedEntry();
        EXPECT_EQ(CommitNameCell(e, c.typed), c.cell);
        EXPECT_EQ(e.Name, c.stored);
        // A name commit leaves the tone fields untouched.
        EXPECT_EQ(e.Fre1, UsedEntry().Fre1);
    }
}

}  // namespace
}  // namespace k26
