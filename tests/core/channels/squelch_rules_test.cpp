#include "core/channels/squelch_rules.h"

#include <gtest/gtest.h>

namespace k26 {
namespace {

TEST(SquelchRules, SubsetByDecodeToneAndSignalling) {
    EXPECT_EQ(OfferedSquelchModes(0, false), (std::vector<int>{0}));
    EXPECT_EQ(OfferedSquelchModes(0, true), (std::vector<int>{0, 2}));
    EXPECT_EQ(OfferedSquelchModes(1, false), (std::vector<int>{0, 1}));
    EXPECT_EQ(OfferedSquelchModes(2, true), (std::vector<int>{0, 1, 2, 3, 4}));
    // No tone type selected yet counts as a tone, as any index but 0 does.
    EXPECT_EQ(OfferedSquelchModes(-1, false), (std::vector<int>{0, 1}));
}

TEST(SquelchRules, ReverseTakesTheTxToneType) {
    EXPECT_EQ(DecodeToneType(0, 1, false), 0);
    EXPECT_EQ(DecodeToneType(0, 1, true), 1);
}

TEST(SquelchRules, RebuildKeepsTheChosenModeOnlyWhileOffered) {
    // Mode 4 chosen among all five; signalling switched off: it drops out.
    SquelchLists all{{0, 1, 2, 3, 4}, 4, 4};
    const SquelchLists narrowed = RebuildSquelchModes(all, 1, false);
    EXPECT_EQ(narrowed.Offered, (std::vector<int>{0, 1}));
    EXPECT_EQ(narrowed.FullIndex, 4);
    EXPECT_EQ(narrowed.VisibleIndex, 0);
    // Growing again does not bring it back: the fallback item is remembered.
    const SquelchLists grown = RebuildSquelchModes(narrowed, 1, true);
    EXPECT_EQ(grown.FullIndex, 0);
    EXPECT_EQ(grown.VisibleIndex, 0);

    // Mode 2 stays chosen when the subset shrinks to {0, 2}: position 1.
    const SquelchLists kept = RebuildSquelchModes({{0, 1, 2, 3, 4}, 2, 2}, 0, true);
    EXPECT_EQ(kept.VisibleIndex, 1);
    // Nothing selected remembers mode 0.
    EXPECT_EQ(RebuildSquelchModes({{0, 1, 2, 3, 4}, -1, -1}, 1, true).FullIndex, 0);
}

}  // namespace
}  // namespace k26
