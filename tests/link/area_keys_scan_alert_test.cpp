/*
 * Tests the key, scan and alert areas through test::AreaUnderTest, which bundles each area's
 * write, read, owner and DataState member. Images are prefilled with a marker byte, so bytes just
 * outside an area, or in a gap inside it, show they were left alone. Each test then reads back
 * into a zeroed record and compares.
 */
#include "link/area_keys_scan_alert.h"

#include <gtest/gtest.h>

#include "area_test_support.h"

namespace k26 {
namespace {

using test::Bytes;
using test::FilledImage;

const test::AreaUnderTest<KeyFunctions> kKeysArea{
    SetCommDataByKeyFunctions, GetCommDataByKeyFunctions, AreaOwner::Keys,
    [](DataState& d) -> KeyFunctions& { return d.Radio.Settings.KeyFunctions; }};
const test::AreaUnderTest<ScanSettings> kScanArea{
    SetCommDataByScan, GetCommDataByScan, AreaOwner::Scan,
    [](DataState& d) -> ScanSettings& { return d.Radio.Settings.Scan; }};
const test::AreaUnderTest<AlertSettings> kAlertArea{
    SetCommDataByAlert, GetCommDataByAlert, AreaOwner::Alert,
    [](DataState& d) -> AlertSettings& { return d.Radio.Settings.Alert; }};

TEST(KeysArea, CopiesFifteenBytesBothWays) {
    KeyFunctions keys{};
    // The values run 20 down to 6, so each address gets a distinct byte.
    for (std::size_t i = 0; i < keys.size(); ++i) keys[i] = static_cast<std::uint8_t>(20 - i);
    RadioImage image = FilledImage(0xA5);
    ASSERT_TRUE(kKeysArea.Write(keys, image));
    for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(image[0x01F0 + i], 20 - i);
    // Only 0x01F0 to 0x01FE are written; 0x01EF and 0x01FF keep the marker.
    EXPECT_EQ(image[0x01FF], 0xA5);
    EXPECT_EQ(image[0x01EF], 0xA5);

    KeyFunctions back{};
    kKeysArea.Read(image, back);
    EXPECT_EQ(back, keys);
}

// A channel reference travels as id - 1 (none = 0xFF) and reads back as
// byte + 1 (0xFF = none).
struct RefCase {
    std::uint8_t stored;
    std::uint8_t byte;
};
// Stored 1 goes as 0x00, 200 as 0xC7 and 255 as 0xFE. Stored 0, no channel, goes as 0xFF, and 0xFF
// reads back as 0.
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
        ASSERT_TRUE(kScanArea.Write(scan, image));
        // All four references at 0x03BA to 0x03BD get the same shifted byte.
        EXPECT_EQ(Bytes(image, 0x03BA, 4), std::vector<std::uint8_t>(4, c.byte));

        ScanSettings back{};
        kScanArea.Read(image, back);
        EXPECT_EQ(back.PriorityChannel1, c.stored);
        EXPECT_EQ(back.PriorityGroup2, c.stored);
    }
}

TEST(ScanArea, CopiesTheOtherBytesInOrder) {
    // Ten plain bytes and four references of 0, which go as 0xFF and read back as 0, so back
    // equals scan.
    ScanSettings scan{1, 3, 7, 5, 50, 1, 50, 3, 1, 255, 0, 0, 0, 0};
    RadioImage image = FilledImage(0xA5);
    ASSERT_TRUE(kScanArea.Write(scan, image));
    EXPECT_EQ(Bytes(image, 0x03B0, 10), (std::vector<std::uint8_t>{1, 3, 7, 5, 50, 1, 50, 3, 1, 255}));
    EXPECT_EQ(image[0x03BE], 0xA5);
    ScanSettings back{};
    kScanArea.Read(image, back);
    EXPECT_EQ(back, scan);
}

TEST(AlertArea, EmergencyChannelShiftsAndTheGapKeepsItsPreset) {
    // Twelve fields over 13 bytes from 0x03A0: seven plain bytes, a gap at 0x03A7, the emergency
    // channel (200 → 0xC7) at 0x03A8, then four more ending at 0x03AC.
    AlertSettings alert{3, 2, 99, 255, 1, 2, 1, 200, 9, 1, 254, 5};
    RadioImage image = FilledImage(0x00);
    ASSERT_TRUE(kAlertArea.Write(alert, image));
    EXPECT_EQ(Bytes(image, 0x03A0, 13),
              (std::vector<std::uint8_t>{3, 2, 99, 255, 1, 2, 1, 0x00, 0xC7, 9, 1, 254, 5}));

    RadioImage marked = FilledImage(0x5A);
    ASSERT_TRUE(kAlertArea.Write(alert, marked));
    EXPECT_EQ(marked[0x03A7], 0x5A);
    EXPECT_EQ(marked[0x03AD], 0x5A);

    AlertSettings back{};
    kAlertArea.Read(image, back);
    EXPECT_EQ(back, alert);

    // Each table byte planted at 0x03A8 must read back as its stored reference.
    for (const RefCase& c : kRefCases) {
        image[0x03A8] = c.byte;
        AlertSettings fresh{};
        kAlertArea.Read(image, fresh);
        EXPECT_EQ(fresh.EmergencyChannel, c.stored);
    }
}

}  // namespace
}  // namespace k26
