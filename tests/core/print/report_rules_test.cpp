// The window-less layout rules of the report and of its channel section.
#include <gtest/gtest.h>

#include "core/channels/channel_table.h"
#include "core/print/channel_section_rules.h"
#include "core/print/report_layout.h"
#include "core/texts/lang_text.h"

namespace k26 {
namespace {

// XAt gives percent/100 of the size, so 11906 at 35 is 4167.1. The date sits at 75 percent, so
// 9000 on a width of 12000. A 4000-wide title on 12000 starts at 4000, that is (12000 - 4000) / 2.
TEST(ReportLayout, PlacesAreFractionsOfThePage) {
    struct Case {
        double size, percent, expected;
    };
    const Case cases[] = {{11000, 10, 1100}, {11000, 5, 550}, {11906, 35, 4167.1}, {0, 50, 0}, {15840, 97, 15364.8}};
    for (const Case& c : cases) EXPECT_NEAR(XAt(c.size, c.percent), c.expected, 0.01) << c.size << " " << c.percent;
    EXPECT_DOUBLE_EQ(DateX(12000), 9000);
    EXPECT_DOUBLE_EQ(TitleX(12000, 4000), 4000);
    // A title wider than the page starts at its left edge, not off the paper.
    EXPECT_DOUBLE_EQ(TitleX(12000, 14000), 0);
    EXPECT_DOUBLE_EQ(TitleX(12000, 12000), 0);
    // The header top is 2 percent of the page height, 320 of 16000. The footer top is 97 percent,
    // 15520.
    EXPECT_NEAR(HeaderTop(16000), 320, 0.01);
    EXPECT_NEAR(FooterTop(16000), 15520, 0.01);
}

TEST(ReportLayout, FooterTextIsThePageNumberBetweenDashes) {
    // The page number sits between "- " and " -", with no padding, whatever its number of digits.
    const std::pair<int, const char*> cases[] = {{1, "- 1 -"}, {9, "- 9 -"}, {41, "- 41 -"}, {100, "- 100 -"}};
    for (const auto& [page, text] : cases) EXPECT_EQ(FooterText(page), text);
}

// The lines fit when y + lines × lineHeight is no more than the footer top. For example, 12880 +
// 11 × 240 = 15520 ends exactly on the footer line and fits, while 12881 is one over.
TEST(ReportLayout, LinesFitWhenTheyEndAtTheFooterLine) {
    // Footer line at 15520 for a page of 16000.
    struct Case {
        double y;
        int lines;
        double lineHeight;
        bool fits;
    };
    const Case cases[] = {{0, 11, 240, true},    {12880, 11, 240, true}, {12881, 11, 240, false},
                          {15520, 0, 240, true}, {15520, 1, 240, false}, {14000, 1, 240, true}};
    for (const Case& c : cases) EXPECT_EQ(FitsAboveFooter(c.y, c.lines, c.lineHeight, 16000), c.fits) << c.y;
}

// The 5-tone page is full from 95 percent of the height, 15200 of 16000, inclusive. At 15199.9 it
// is not yet full.
TEST(ReportLayout, FiveTonePageIsFullAtNinetyFivePercent) {
    const std::pair<double, bool> cases[] = {{15199.9, false}, {15200, true}, {15201, true}, {0, false}};
    for (const auto& [y, full] : cases) EXPECT_EQ(FiveTonePageFull(y, 16000), full) << y;
}

// The pages n blocks take, each fitting or not, as the section lays them out.
int ChannelPages(int blocks, bool blocksFit = true) {
    int pages = 0;
    int onPage = 0;
    for (int i = 0; i < blocks; ++i) {
        if (pages == 0 || ChannelBlockStartsPage(onPage, blocksFit)) {
            ++pages;
            onPage = 0;
        }
        ++onPage;
    }
    return pages;
}

// Five blocks fill a page, so n blocks take ceil(n / 5) pages. For example, 203 blocks take 41
// pages.
TEST(ChannelSectionRules, PagesHoldFiveBlocks) {
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {5, 1}, {6, 2}, {10, 2}, {11, 3}, {203, 41}, {-3, 0}};
    for (const auto& [n, pages] : cases) EXPECT_EQ(ChannelPages(n), pages) << n;
}

// A new page starts when the current page already holds five blocks, or holds at least one and the
// block does not fit. An empty page never pushes its block on, which is why 7 blocks that never
// fit take 7 pages.
TEST(ChannelSectionRules, OnAShortPageABlockThatDoesNotFitGoesOn) {
    // A block alone on its page stays there, fitting or not.
    EXPECT_FALSE(ChannelBlockStartsPage(0, false));
    EXPECT_FALSE(ChannelBlockStartsPage(0, true));
    EXPECT_TRUE(ChannelBlockStartsPage(1, false));
    EXPECT_FALSE(ChannelBlockStartsPage(4, true));
    EXPECT_TRUE(ChannelBlockStartsPage(5, true));
    EXPECT_EQ(ChannelPages(7, false), 7);
}

// Only the first `count` slots are read, and their ids come back sorted. Count 3 sees 203, 5 and
// 201, and gives 5, 201, 203.
TEST(ChannelSectionRules, IdsSortAscendingWhateverTheSlotOrder) {
    ChannelTable table{};
    const std::int16_t slots[] = {203, 5, 201, 1, 200};
    for (std::size_t s = 0; s < std::size(slots); ++s) table[s] = EmptyChannelRecord(slots[s]);
    EXPECT_EQ(SortedChannelIds(table, 3), (std::vector<std::int16_t>{5, 201, 203}));
    EXPECT_EQ(SortedChannelIds(table, 5), (std::vector<std::int16_t>{1, 5, 200, 201, 203}));
    EXPECT_TRUE(SortedChannelIds(table, 0).empty());
    // A damaged count reads no slot past the table.
    EXPECT_EQ(SortedChannelIds(table, 999).size(), table.size());
    EXPECT_TRUE(SortedChannelIds(table, -1).empty());
    // FindChannel also searches only the first `count` slots. Id 200 sits in slot 4, so it is
    // found with count 5 but not with count 4.
    ASSERT_NE(FindChannel(table, 5, 200), nullptr);
    EXPECT_EQ(FindChannel(table, 5, 200), &table[4]);
    EXPECT_EQ(FindChannel(table, 4, 200), nullptr);
}

// Ids 1 to 200 print as the id minus one. Ids 201, 202 and 203 print as PA, PB and VFO. Ids
// outside 1 to 203 print unchanged, such as 0 and 204.
TEST(ChannelSectionRules, BlockNumbers) {
    const std::pair<int, const char*> cases[] = {{1, "0"},     {2, "1"},   {200, "199"}, {201, "PA"},
                                                 {202, "PB"}, {203, "VFO"}, {0, "0"},   {204, "204"}};
    for (const auto& [id, text] : cases) EXPECT_EQ(ChannelNumberText(static_cast<std::int16_t>(id)), text) << id;
}

// An index inside the list gives its entry. Past the end, negative, or on an empty list, it prints
// as the stored number.
TEST(ChannelSectionRules, ListEntriesAndStoredNumbersWithoutEntry) {
    const ListItems items = {"25KHz", "20KHz", "12.5KHz"};
    EXPECT_EQ(ListEntryOrNumber(items, 0), "25KHz");
    EXPECT_EQ(ListEntryOrNumber(items, 2), "12.5KHz");
    EXPECT_EQ(ListEntryOrNumber(items, 3), "3");
    EXPECT_EQ(ListEntryOrNumber(items, -1), "-1");
    EXPECT_EQ(ListEntryOrNumber({}, 0), "0");
}

TEST(ChannelSectionRules, ToneTexts) {
    const ListItems ctcss = CtcssListTexts();
    const ListItems dcs = DcsListTexts();
    ASSERT_EQ(ctcss.size(), 51u);
    ASSERT_EQ(dcs.size(), 512u);
    struct Case {
        int type, ctcss, dcs, invert;
        const char* text;
    };
    const Case cases[] = {
        {1, 0, 0, 0, "62.5"},   {1, 13, 0, 0, "100.0"}, {1, 50, 0, 0, "254.1"},  {1, 51, 0, 0, "62.5"},
        {1, -1, 0, 0, "62.5"},  {2, 0, 19, 0, "D023N"}, {2, 0, 19, 1, "D023I"},  {2, 0, 19, 2, "D023I"},
        {2, 0, 512, 0, "D000N"}, {2, 0, -5, 1, "D000I"}, {2, 0, 511, 0, "D777N"}, {0, 5, 5, 1, "none"},
        {3, 5, 5, 0, "none"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChannelToneText(c.type, c.ctcss, c.dcs, c.invert, ctcss, dcs, "none"), c.text)
            << c.type << "/" << c.ctcss << "/" << c.dcs << "/" << c.invert;
}

// Kind 1 prints "DTMF M" with the DTMF index plus one. Kind 2 prints "2tone" with its index, and
// kind 3 prints "5tone" with its index. The indexes of the other kinds are ignored. Kinds outside
// 1 to 3 print the "none" text.
TEST(ChannelSectionRules, SignallingTexts) {
    struct Case {
        int kind, dtmf, two, five;
        const char* text;
    };
    const Case cases[] = {{1, 0, 9, 9, "DTMF M1"},  {1, 15, 0, 0, "DTMF M16"}, {2, 0, 0, 0, "2tone 0"},
                          {2, 0, 31, 0, "2tone 31"}, {3, 0, 0, 99, "5tone 99"}, {0, 3, 3, 3, "none"},
                          {4, 3, 3, 3, "none"}};
    for (const Case& c : cases) {
        ChannelRecord ch = EmptyChannelRecord(1);
        ch.SignalKind = static_cast<std::int16_t>(c.kind);
        ch.DtmfCodeIndex = static_cast<std::int16_t>(c.dtmf);
        ch.TwoToneIndex = static_cast<std::int16_t>(c.two);
        ch.FiveToneIndex = static_cast<std::int16_t>(c.five);
        EXPECT_EQ(ChannelSignallingText(ch, "none"), c.text) << c.kind;
    }
}

}  // namespace
}  // namespace k26
