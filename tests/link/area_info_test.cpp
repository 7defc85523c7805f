/*
 * ReadEmbeddedInfo copies the info byte and the dealer texts at fixed addresses near the image's
 * start into an EmbeddedInfo. It leaves fields the radio does not hold, such as Version, alone.
 * Tests plant text with PutString and check how each field ends: it is filled, or it ends at a NUL
 * followed by blanks. The area code is a string ending at its first 0x00 or 0xFF.
 */
#include "link/area_info.h"

#include <gtest/gtest.h>

#include <cstring>

#include "area_test_support.h"

namespace k26 {
namespace {

using test::FieldString;
using test::FilledImage;

// No terminator is written, so the byte after the text is whatever the image held.
void PutString(RadioImage& image, std::size_t address, std::string_view s) {
    for (std::size_t i = 0; i < s.size(); ++i) image[address + i] = static_cast<std::uint8_t>(s[i]);
}

TEST(InfoArea, ReadsEveryDealerText) {
    RadioImage image;
    image[0x0017] = 0x42;
    PutString(image, 0x0019, "0595");
    PutString(image, 0x0020, "2026121500000001");     // 16 characters: no NUL
    PutString(image, 0x0030, "2026-12-15  ");         // trailing blanks are trimmed
    PutString(image, 0x0040, "12-1-E-1");
    PutString(image, 0x0048, "001A");
    PutString(image, 0x004C, "9999");                 // the programming password: not read
    PutString(image, 0x0060, "D01");
    PutString(image, 0x00A0, "Battery contact");
    EmbeddedInfo info;
    info.Version = "V1.00";
    ReadEmbeddedInfo(image, info);

    EXPECT_EQ(info.InfoByte, 0x42);
    // The area code string keeps its ending NUL: "0595" reads as five characters.
    EXPECT_EQ(info.AreaCode, std::string("0595\0", 5));
    EXPECT_EQ(FieldString(info.SerialNumber), "2026121500000001");
    EXPECT_EQ(FieldString(info.ProductionDate), std::string("2026-12-15\0     ", 16));
    EXPECT_EQ(FieldString(info.ManufactureCode), "12-1-E-1");
    EXPECT_EQ(FieldString(info.UserCode), "001A");
    // A shorter text ends in a NUL, then blanks up to the field's 16 characters.
    EXPECT_EQ(FieldString(info.DealerCode), std::string("D01\0            ", 16));
    EXPECT_EQ(FieldString(info.MaintenanceReason).substr(0, 16), std::string("Battery contact\0", 16));
    EXPECT_EQ(FieldString(info.Seller), std::string("\0               ", 16));
    EXPECT_EQ(info.Version, "V1.00");  // not from the radio
}

TEST(InfoArea, UnsetAreasOfZerosOrFF) {
    EmbeddedInfo info;
    ReadEmbeddedInfo(FilledImage(0x00), info);
    // With all zeros every text reads empty: a NUL, then blanks.
    EXPECT_EQ(info.AreaCode, std::string("\0", 1));
    EXPECT_EQ(FieldString(info.SerialNumber), std::string("\0               ", 16));
    EXPECT_EQ(FieldString(info.UserCode), std::string("\0   ", 4));

    // Only 0x00 ends a dealer text, so 0xFF bytes fill the whole field; the
    // area code ends at 0xFF too.
    ReadEmbeddedInfo(FilledImage(0xFF), info);
    EXPECT_EQ(info.InfoByte, 0xFF);
    EXPECT_EQ(info.AreaCode, std::string("\0", 1));
    EXPECT_EQ(FieldString(info.SerialNumber), std::string(16, '\xFF'));
    EXPECT_EQ(FieldString(info.MaintenanceReason), std::string(96, '\xFF'));
    EXPECT_EQ(FieldString(info.ManufactureCode), std::string(8, '\xFF'));
}

TEST(InfoArea, AreaCodeStopsAtTheFirstEndByte) {
    RadioImage image;
    PutString(image, 0x0019, "05\xFF" "5");
    EmbeddedInfo info;
    ReadEmbeddedInfo(image, info);
    // 0xFF ends the area code, so the "5" after it is dropped.
    EXPECT_EQ(info.AreaCode, std::string("05\0", 3));
}

}  // namespace
}  // namespace k26
