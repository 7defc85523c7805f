#include "link/area_keys_scan_alert.h"

#include <gtest/gtest.h>

#include "area_test_support.h"

namespace k26 {
namespace {

using test::Bytes;
using test::FilledImage;

void WriteKeyFunctionsArea(const KeyFunctions& keys, RadioImage& image) {
    auto data = test::NewDataState();
    data->Radio.Settings.KeyFunctions = keys;
    ASSERT_TRUE(test::RunWrite(SetCommDataByKeyFunctions, AreaOwner::Keys, *data, image));
}
void ReadKeyFunctionsArea(RadioImage image, KeyFunctions& keys) {
    auto data = test::NewDataState();
    GetCommDataByKeyFunctions(image, *data);
    keys = data->Radio.Settings.KeyFunctions;
}
void WriteScanArea(const ScanSettings& scan, RadioImage& image) {
    auto data = test::NewDataState();
    data->Radio.Settings.Scan = scan;
    ASSERT_TRUE(test::RunWrite(SetCommDataByScan, AreaOwner::Scan, *data, image));
}
void ReadScanArea(RadioImage image, ScanSettings& scan) {
    auto data = test::NewDataState();
    GetCommDataByScan(image, *data);
    scan = data->Radio.Settings.Scan;
}
void WriteAlertArea(const AlertSettings& alert, RadioImage& image) {
    auto data = test::NewDataState();
    data->Radio.Settings.Alert = alert;
    ASSERT_TRUE(test::RunWrite(SetCommDataByAlert, AreaOwner::Alert, *data, image));
}
void ReadAlertArea(RadioImage image, AlertSettings& alert) {
    auto data = test::NewDataState();
    GetCommDataByAlert(image, *data);
    alert = data->Radio.Settings.Alert;
}

TEST(KeysArea, CopiesFifteenBytesBothWays) {
    KeyFunctions keys{};
    for (std::size_t i = 0; i < keys.size(); ++i) keys[i] = static_cast<std::uint8_t>(20 - i);
    RadioImage image = FilledImage(0xA5);
    WriteKeyFunctionsArea(keys, image);
    for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(image[0x01F0 + i], 20 - i);
    EXPECT_EQ(image[0x01FF], 0xA5);
    EXPECT_EQ(image[0x01EF], 0xA5);

    KeyFunctions back{};
    ReadKeyFunctionsArea(image, back);
    EXPECT_EQ(back, keys);
}

// A channel reference travels as id - 1 (none = 0xFF) and reads back as
// byte + 1 (0xFF = none).
struct RefCase {
    std::uint8_t stored;
    std::uint8_t byte;
};
constexpr RefCase kRefCases[] = {{0, 0xFF}, {1, 0x00}, {5, 0x04}, {200, 0xC7}, {255, 0xFE}};

TEST(ScanArea, ChannelReferencesShiftByOne) {
    for (const RefCase& c : kRefCases) {
        SCOPED_TRACE(static_cast<int>(c.stored));
        ScanSettings scan{};
        scan.PriorityGroup1 = c.stored;
        scan.PriorityChannel1 = c.stored;
        scan.PriorityGroup2 = c.stored;
        scan.PriorityChannel2 = c.stored;
        RadioImage image;
        WriteScanArea(scan, image);
        EXPECT_EQ(Bytes(image, 0x03BA, 4), std::vector<std::uint8_t>(4, c.byte));

        ScanSettings back{};
        ReadScanArea(image, back);
        EXPECT_EQ(back.PriorityChannel1, c.stored);
        EXPECT_EQ(back.PriorityGroup2, c.stored);
    }
}

TEST(ScanArea, CopiesTheOtherBytesInOrder) {
    ScanSettings scan{1, 3, 7, 5, 50, 1, 50, 3, 1, 255, 0, 0, 0, 0};
    RadioImage image = FilledImage(0xA5);
    WriteScanArea(scan, image);
    EXPECT_EQ(Bytes(image, 0x03B0, 10), (std::vector<std::uint8_t>{1, 3, 7, 5, 50, 1, 50, 3, 1, 255}));
    EXPECT_EQ(image[0x03BE], 0xA5);
    ScanSettings back{};
    ReadScanArea(image, back);
    EXPECT_EQ(back, scan);
}

TEST(AlertArea, EmergencyChannelShiftsAndTheGapKeepsItsPreset) {
    AlertSettings alert{3, 2, 99, 255, 1, 2, 1, 200, 9, 1, 254, 5};
    RadioImage image = FilledImage(0x00);
    WriteAlertArea(alert, image);
    EXPECT_EQ(Bytes(image, 0x03A0, 13),
              (std::vector<std::uint8_t>{3, 2, 99, 255, 1, 2, 1, 0x00, 0xC7, 9, 1, 254, 5}));

    RadioImage marked = FilledImage(0x5A);
    WriteAlertArea(alert, marked);
    EXPECT_EQ(marked[0x03A7], 0x5A);
    EXPECT_EQ(marked[0x03AD], 0x5A);

    AlertSettings back{};
    ReadAlertArea(image, back);
    EXPECT_EQ(back, alert);

    for (const RefCase& c : kRefCases) {
        image[0x03A8] = c.byte;
        ReadAlertArea(image, back);
        EXPECT_EQ(back.EmergencyChannel, c.stored);
    }
}

}  // namespace
}  // namespace k26
