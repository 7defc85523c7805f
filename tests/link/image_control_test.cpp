/*
 * Drives the image control layer through the shared ImageTest fixture, whose Data(),
 * WorkingImage(), Link(), Program(), WorkingBand() and ui keep their state between calls within a
 * test. SetCommData runs the converter table in order. It stops at the first ImageWriteError and
 * shows one Ok message. GetCommData fills a separate data set and commits it whole, as a new file,
 * or not at all. A compile-time table of recording wrappers lets one test make each table position
 * fail in turn and check which writers ran.
 */
#include "link/image_control.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/data/new_data.h"
#include "core/frequency/band_text.h"
#include "image_test_fixture.h"
#include "link/image_frequency.h"
#include "link/radio_image_conversion.h"
#include "support/image_data_sets.h"

namespace k26 {
namespace {

using test::ImageTest;

// The 0x5A fill shows which bytes InitImage leaves alone. The first 0x10 bytes keep it, the two
// bitmap ranges become 0xFF and every other byte becomes 0x00.
TEST_F(ImageTest, PresetFillsBitmapsWithFFAndTheRestWithZero) {
    RadioImage image;
    image.Bytes.fill(0x5A);
    InitImage(image);
    for (std::size_t a = 0; a < kImageSize; ++a) {
        std::uint8_t expected = 0x00;
        if (a < 0x0010) expected = 0x5A;  // never touched
        else if ((a >= 0x0100 && a <= 0x013F) || (a >= 0x0380 && a <= 0x039F)) expected = 0xFF;
        ASSERT_EQ(image.Bytes[a], expected) << "address " << a;
    }
}

// Every writer of the table records that it ran; the one at `failAt` fails.
std::vector<std::size_t> g_ran;
std::size_t g_failAt = 0;

template <std::size_t I>
void RecordingWrite(DataState& data, AreaWriter& out) {
    g_ran.push_back(I);
    if (I == g_failAt) throw ImageWriteError("test failure");
    ImageConverters()[I].Write(data, out);
}

// Pack expansion makes kRecordingWrites[i] equal &RecordingWrite<i> for every i below
// kMaxConverters. The test below asserts that the real table is no longer, so every position has a
// wrapper.
template <std::size_t... I>
constexpr std::array<ImageWriteFn, sizeof...(I)> RecordingWrites(std::index_sequence<I...>) {
    return {&RecordingWrite<I>...};
}
constexpr std::size_t kMaxConverters = 16;
constexpr auto kRecordingWrites = RecordingWrites(std::make_index_sequence<kMaxConverters>{});

TEST_F(ImageTest, FirstFailingConverterShowsOneMessageAndStopsTheConversion) {
    const auto converters = ImageConverters();
    ASSERT_LE(converters.size(), kMaxConverters);
    // Each position with a writer fails once in a wrapped copy of the table. The expected runs are
    // the writer positions up to failAt. With writers at 0, 1 and 3 and failAt 3, g_ran must be
    // {0, 1, 3}, so nothing after the failure ran.
    for (std::size_t failAt = 0; failAt < converters.size(); ++failAt) {
        if (converters[failAt].Write == nullptr) continue;
        std::vector<ImageConverter> table(converters.begin(), converters.end());
        for (std::size_t i = 0; i < table.size(); ++i)
            if (table[i].Write != nullptr) table[i].Write = kRecordingWrites[i];
        g_ran.clear();
        g_failAt = failAt;
        ui.messages.clear();
        Data() = test::SampleDataSet();
        InitImage();
        // Setting it beforehand lets the check below prove that the failed conversion cleared it.
        Link().SetCommDataOk = true;

        EXPECT_FALSE(SetCommData(Data(), WorkingImage(), table));
        EXPECT_FALSE(Link().SetCommDataOk);
        ASSERT_EQ(ui.texts(), std::vector<std::string>{WriteErrorText(converters[failAt])});
        EXPECT_EQ(ui.messages[0].buttons, MsgButtons::Ok);
        std::vector<std::size_t> expected;
        for (std::size_t i = 0; i <= failAt; ++i)
            if (converters[i].Write != nullptr) expected.push_back(i);
        EXPECT_EQ(g_ran, expected) << "failing " << converters[failAt].Name;
    }
}

// The hand-built converter has no reader or writer, so the text is shown to depend only on the
// name.
TEST_F(ImageTest, MessageNamesTheConverter) {
    for (const ImageConverter& c : ImageConverters()) {
        EXPECT_EQ(WriteErrorText(c), "SetCommDataBy" + std::string(c.Name) + "Error");
    }
    const ImageConverter frequency{"Frequency", AreaOwner::Frequency, nullptr, nullptr, 1};
    EXPECT_EQ(WriteErrorText(frequency), "SetCommDataByFrequencyError");
}

// Id 204 makes the Frequency writer fail. Bytes of converters listed after it, of unowned areas
// and of non-data areas must still equal the preset. The Frequency area and earlier ones may have
// changed.
TEST_F(ImageTest, ChannelFailureLeavesTheLaterAreasAtTheirPreset) {
    Data() = test::SampleDataSet();
    Data().Channels[1].Id = 204;
    InitImage();
    RadioImage preset = WorkingImage();
    Link().SetCommDataOk = true;

    EXPECT_FALSE(SetCommData());
    EXPECT_FALSE(Link().SetCommDataOk);
    EXPECT_EQ(ui.texts(), std::vector<std::string>{"SetCommDataByFrequencyError"});

    // Owners of the converters after the channel converter.
    std::vector<AreaOwner> later;
    bool after = false;
    for (const ImageConverter& c : ImageConverters()) {
        if (after) later.push_back(c.Owner);
        // This is updated after the push, so the Frequency entry itself is not counted as later.
        after = after || c.Owner == AreaOwner::Frequency;
    }
    for (std::size_t a = 0; a < kImageSize; ++a) {
        const MemoryArea& area = AreaAt(static_cast<std::uint16_t>(a));
        const bool isLater = std::find(later.begin(), later.end(), area.Owner) != later.end();
        if (isLater || area.Owner == AreaOwner::None || area.Use != AreaUse::Data) {
            ASSERT_EQ(WorkingImage().Bytes[a], preset.Bytes[a]) << area.Name << " at " << a;
        }
    }
    EXPECT_EQ(WorkingImage().Bytes[0x0220], 0x00);
}

TEST_F(ImageTest, ReadIsCommittedOnlyAsAWholeNewDataSet) {
    // A radio holding channel 5 and the VFO; the working data holds others.
    DataState radio = test::SampleDataSet();
    Data() = radio;
    InitImage();
    ASSERT_TRUE(SetCommData());

    DataState before{};
    before.Radio.ChannelCount = 3;
    for (int p = 0; p < 3; ++p) before.Channels[static_cast<std::size_t>(p)] = test::SampleChannel(50 + p, "015000000");
    before.Channels[0].Spare2 = 42;
    Data() = before;
    Program().CurrentFileName = "mine.dat";

    GetCommData();
    EXPECT_EQ(Data().Radio.ChannelCount, radio.Radio.ChannelCount);
    for (int p = 0; p < Data().Radio.ChannelCount; ++p) {
        EXPECT_NE(Data().Channels[static_cast<std::size_t>(p)].Id, 50);
        EXPECT_EQ(Data().Channels[static_cast<std::size_t>(p)].Spare2, 0);
    }
    EXPECT_EQ(Data().Radio.Band, radio.Radio.Band);
    EXPECT_EQ(Program().CurrentFileName, "new.dat");  // a new data set
}

// A reader that throws halfway through must leave the working data alone.
void ThrowingRead(RadioImage&, DataState& data) {
    // Changing the target before throwing makes a reader that wrote straight into the working data
    // visible in the checks below.
    data.Radio.ChannelCount = 0;
    throw std::runtime_error("reader failed");
}

// The file name, Spare3 (not carried by the image) and the working band get values the image
// cannot reproduce, so any partial commit would show.
TEST_F(ImageTest, ReaderFailureLeavesNothingHalfReplaced) {
    Data() = test::SampleDataSet();
    InitImage();
    ASSERT_TRUE(SetCommData());
    Data().Channels[0].Spare3 = 7;  // not carried by the image
    Program().CurrentFileName = "mine.dat";
    WorkingBand() = {140, 150, 140, 150};
    const DataState before = Data();

    const ImageConverter table[] = {
        {"Frequency", AreaOwner::Frequency, nullptr, GetCommDataByFrequency, 1},
        {"Broken", AreaOwner::None, nullptr, ThrowingRead, 2},
    };
    EXPECT_THROW(GetCommData(table), std::runtime_error);
    EXPECT_TRUE(Data().Radio == before.Radio);
    EXPECT_TRUE(Data().Channels == before.Channels);
    EXPECT_EQ(Program().CurrentFileName, "mine.dat");
    EXPECT_DOUBLE_EQ(WorkingBand().RxLow, 140);

    // Without the broken reader the same image is taken whole.
    GetCommData(std::span<const ImageConverter>(table, 1));
    EXPECT_EQ(Data().Channels[0].Spare3, 0);
    EXPECT_EQ(Program().CurrentFileName, "new.dat");
}

// The serial is copied raw to 0x0020. Radio and Channels must stay as they were, and the serial is
// compared only when the table lists an Info converter.
TEST_F(ImageTest, InformationReadChangesOnlyTheEmbeddedInformation) {
    Data() = test::SampleDataSet();
    const DataState before = Data();
    InitImage();
    const std::string serial = "2026121500000001";
    std::copy(serial.begin(), serial.end(), WorkingImage().Bytes.begin() + 0x0020);
    GetEmbeddedInfo();
    EXPECT_TRUE(Data().Radio == before.Radio);
    EXPECT_TRUE(Data().Channels == before.Channels);
    const bool infoReaderListed = std::any_of(ImageConverters().begin(), ImageConverters().end(),
                                              [](const ImageConverter& c) { return c.Owner == AreaOwner::Info; });
    if (infoReaderListed) {
        EXPECT_EQ(std::string(Data().Embedded.SerialNumber.data(), 16), serial);
    }
}

// The band order is RxLow, RxHigh, TxLow, TxHigh, as the expected text and the WorkingBand fields
// checked below show.
TEST_F(ImageTest, IdentifiedModelAndBandAreApplied) {
    Data().Radio.Band = {400, 470, 410, 460};
    Link().IdentModelCode = '3';
    ApplyIdentModel();
    EXPECT_EQ(Program().CurrentModelCode, '3');
    EXPECT_EQ(Program().BandInfoText, "Rx(400 - 470 MHz) Tx(410 - 460 MHz)");
    EXPECT_DOUBLE_EQ(WorkingBand().RxLow, 400);
    EXPECT_DOUBLE_EQ(WorkingBand().TxHigh, 460);
}

}  // namespace
}  // namespace k26
