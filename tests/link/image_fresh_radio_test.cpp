// A radio that was never programmed: every byte from 0x0010 on is 0xFF.
#include <gtest/gtest.h>

#include "image_test_fixture.h"
#include "link/image_control.h"
#include "link/radio_image_conversion.h"

namespace k26 {
namespace {

using test::ImageTest;

TEST_F(ImageTest, FreshRadioReadsAndWritesBack) {
    for (std::uint8_t header : {std::uint8_t{0x00}, std::uint8_t{0xFF}}) {
        ResetDataState();
        ui.messages.clear();
        InitImage();
        std::fill(WorkingImage().Bytes.begin(), WorkingImage().Bytes.begin() + 0x10, header);
        std::fill(WorkingImage().Bytes.begin() + 0x10, WorkingImage().Bytes.end(), 0xFF);

        ASSERT_NO_THROW(GetCommData());
        ASSERT_NO_THROW(ImageConversions().GetEmbeddedInfo());
        EXPECT_EQ(Data().Radio.ChannelCount, 0);  // no frequency anywhere
        EXPECT_DOUBLE_EQ(Data().Radio.Band.RxLow, 100);
        EXPECT_DOUBLE_EQ(Data().Radio.Band.RxHigh, 500);

        InitImage();
        Link().SetCommDataOk = true;
        EXPECT_TRUE(SetCommData());
        EXPECT_TRUE(Link().SetCommDataOk);
        EXPECT_TRUE(ui.messages.empty()) << ui.messages.front().text;

        // What was written reads and writes again into the same image: the
        // normalisations of a fresh radio happen once.
        const RadioImage written = WorkingImage();
        ASSERT_NO_THROW(GetCommData());
        InitImage();
        EXPECT_TRUE(SetCommData());
        for (std::size_t a = 0; a < kImageSize; ++a) {
            ASSERT_EQ(WorkingImage().Bytes[a], written.Bytes[a]) << AreaAt(static_cast<std::uint16_t>(a)).Name << " at " << a;
        }
    }
}

// Every reader is total: random bytes over the whole image read without
// failure, and the result converts back without an exception.
TEST_F(ImageTest, AnyImageContentReadsWithoutFailure) {
    for (unsigned seed : {1u, 7u, 0x5Au}) {
        unsigned x = seed;
        for (std::uint8_t& b : WorkingImage().Bytes) {
            x = x * 1103515245u + 12345u;
            b = static_cast<std::uint8_t>(x >> 16);
        }
        ASSERT_NO_THROW(GetCommData()) << seed;
        EXPECT_LE(Data().Radio.ChannelCount, 203);
        InitImage();
        ui.messages.clear();
        ASSERT_NO_THROW(SetCommData());
    }
}

}  // namespace
}  // namespace k26
