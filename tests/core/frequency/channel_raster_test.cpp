/*
 * Checks SnapToRaster, which moves a frequency in 10 Hz units onto the channel raster counted from
 * the band's low edge. It also checks the MHz forms SnapRxFrequency and SnapTxFrequency, which
 * take their edges from the receive or the transmit pair of the shared working band. The fixture
 * resets that band before and after each test so that no test's changes reach another.
 */
#include "core/frequency/channel_raster.h"

#include <gtest/gtest.h>

#include "core/frequency/working_band.h"

namespace k26 {
namespace {

class ChannelRaster : public ::testing::Test {
protected:
    void SetUp() override { ResetWorkingBand(); }
    void TearDown() override { ResetWorkingBand(); }
};

struct SnapCase {
    const char* what;
    FreqUnits in;
    FreqUnits out;
};

void ExpectSnaps(const BandEdges& band, std::initializer_list<SnapCase> cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SnapToRaster(c.in, band), c.out);
    }
}

TEST_F(ChannelRaster, KeepsRasterPointsCountedFromA136MHzEdge) {
    // Within each 25 kHz block from the low edge, points on the 2.5, 6.25 or 8.33 kHz grids are
    // kept, with 8.33 and 16.66 written as 833 and 1666. Other points drop to the 2.5 kHz point
    // below, so 300 units in falls to 250. The 2499 point rises to the start of the next block.
    ExpectSnaps({13600000, 17400000}, {
        {"off every raster: down onto 2.5 kHz", 13600300, 13600250},
        {"6.25 kHz", 13600625, 13600625},
        {"8.33 kHz", 13600833, 13600833},
        {"16.66 kHz", 13601666, 13601666},
        {"2.5 kHz", 13602250, 13602250},
        {"one above 8.33", 13600834, 13600750},
        {"one above 16.66", 13601667, 13601500},
        {"24.99 kHz goes up to the next block", 13602499, 13602500},
        {"24.99 kHz of a later block", 14512499, 14512500},
        {"the low edge", 13600000, 13600000},
        {"the high edge", 17400000, 17400000},
        {"25 kHz", 13602500, 13602500},
        {"12.5 kHz", 13601250, 13601250},
        {"18.75 kHz", 13601875, 13601875},
    });
}

TEST_F(ChannelRaster, CountsFromTheLowEdgeNotFromZero) {
    // The offsets count from 13600100, so 13602500 is 2400 units in and drops to 2250 above the
    // edge, 13602350.
    ExpectSnaps({13600100, 17400000}, {
        {"2.5 kHz above the edge", 13600350, 13600350},
        {"1.5 kHz above the edge", 13600250, 13600100},
        {"8.33 kHz above the edge", 13600933, 13600933},
        {"a multiple of 2.5 kHz from zero is off", 13602500, 13602350},
    });
}

TEST_F(ChannelRaster, TheStepUpFrom24_99KHzNeverPassesTheHighEdge) {
    // The high edge is itself the 2499 point of its block.
    ExpectSnaps({13600000, 13602499}, {
        {"the high edge stays", 13602499, 13602499},
        {"below it the raster holds", 13602400, 13602250},
    });
    // From 13600001, 17400000 is 3799999 units in, the 2499 point of its block, and the next block
    // would start above the high edge.
    ExpectSnaps({13600001, 17400000}, {
        {"174 MHz is 24.99 kHz into a block", 17400000, 17400000},
        {"inside the band the step still happens", 17397500, 17397501},
    });
    ExpectSnaps({13600000, 13602500}, {
        {"room for the step", 13602499, 13602500},
    });
}

TEST_F(ChannelRaster, MhzFormsReadTheirPairOfTheWorkingBand) {
    // Receive counts from 136.001, so 136.0025 is 150 units in and drops to 136.001; transmit
    // counts from 400, so 400.02499 is the 2499 point and rises to 400.025.
    WorkingBand() = {136.001, 174, 400, 470};
    EXPECT_DOUBLE_EQ(SnapRxFrequency(136.0025), 136.001);
    EXPECT_DOUBLE_EQ(SnapRxFrequency(136.0035), 136.0035);
    EXPECT_DOUBLE_EQ(SnapTxFrequency(400.003), 400.0025);
    EXPECT_DOUBLE_EQ(SnapTxFrequency(400.02499), 400.025);
}

}  // namespace
}  // namespace k26
