/*
 * Tests the option area, which converts the whole SettingsRecord because it also carries
 * Dtmf.SendTime and Dtmf.AniOn. Option values go one per byte from 0x0220, six switches pack into
 * two bit bytes, and the power-on message and password are fixed texts elsewhere. The fixture
 * resets program state around each test because one test sets UiLanguage. A value that fits no
 * byte or bit makes the write return false instead of wrapping.
 */
#include "link/area_options.h"

#include <gtest/gtest.h>

#include "area_test_support.h"
#include "core/state/program_state.h"

namespace k26 {
namespace {

using test::Bytes;
using test::Field;
using test::FieldString;
using test::FilledImage;
using Row = std::vector<std::uint8_t>;

// The whole settings record: the option area also carries two DTMF fields.
const test::AreaUnderTest<SettingsRecord> kOptionArea{
    SetCommDataByOption, GetCommDataByOption, AreaOwner::Option,
    [](DataState& d) -> SettingsRecord& { return d.Radio.Settings; }};

class OptionArea : public ::testing::Test {
protected:
    void SetUp() override { ResetProgramState(); }
    void TearDown() override { ResetProgramState(); }

    SettingsRecord settings{};
};

TEST_F(OptionArea, OptionBytesGoToTheirAddresses) {
    OptionRecord& o = settings.Options;
    o.Opt1702 = 2;
    o.Opt1703 = 1;
    o.Opt1704 = 201;
    o.Opt1705 = 20;
    o.Opt1707 = 2;
    o.Opt1702Sub = 1;
    o.Opt1709 = 4;
    o.Opt1710 = 31;
    o.Opt1711 = 3;
    o.Opt1712 = 30;
    o.Opt1713 = 3;
    o.Opt1714 = 1;
    o.BusyLock = 2;
    o.Opt1718 = 2;
    o.Opt1719 = 1;
    o.PowerOnPasswordOn = 1;
    o.Opt1706 = 25;  // not sent
    settings.Dtmf.SendTime = 5;

    RadioImage image = FilledImage(0xFF);
    ASSERT_TRUE(kOptionArea.Write(settings, image));
    // 25 bytes from 0x0220: 0x0224, 0x0236 and 0x0237 keep the 0xFF preset, Opt1702Sub lands at
    // 0x0226, SendTime at 0x0232, and the bit bytes at 0x0230 and 0x0233 are 0.
    EXPECT_EQ(Bytes(image, 0x0220, 0x19),
              (Row{2, 1, 201, 20, 0xFF, 2, 1, 4, 31, 0, 0, 3, 30, 0, 3, 1, 0, 2, 5, 0, 2, 1, 0xFF, 0xFF, 1}));

    SettingsRecord back{};
    back.Options.Opt1706 = 7;
    kOptionArea.Read(image, back);
    EXPECT_EQ(back.Options.Opt1706, 7);  // kept: the radio does not hold it
    // The message and password are read from bytes left at 0xFF here, so they are copied over
    // before the whole record is compared.
    back.Options.Opt1706 = o.Opt1706;
    back.Options.PowerOnMessage = o.PowerOnMessage;
    back.Options.PowerOnPassword = o.PowerOnPassword;
    EXPECT_EQ(back.Options, o);
    EXPECT_EQ(back.Dtmf.SendTime, 5);
}

// The two bit bytes: (Opt1716, TailToneElimination, AniOn) at 0x0230 and
// (FunctionOperation, InternalFunctionOperation, InitialiseKeys) at 0x0233.
struct BitCase {
    std::int16_t a, b, c;
    std::uint8_t bits1, bits2;
};

TEST_F(OptionArea, BitBytesPackAndUnpack) {
    // At 0x0230, bit 0 is Opt1716, bit 1 TailToneElimination and bit 2 AniOn. At 0x0233, bit 0 is
    // FunctionOperation, bit 1 InternalFunctionOperation and bit 3 InitialiseKeys. So (1,0,1)
    // gives 0x05 and 0x09, and (1,1,1) gives 0x07 and 0x0B.
    const BitCase cases[] = {{0, 0, 0, 0x00, 0x00}, {1, 0, 1, 0x05, 0x09}, {0, 1, 0, 0x02, 0x02},
                             {1, 1, 1, 0x07, 0x0B}};
    for (const BitCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.a << c.b << c.c);
        settings.Options.Opt1716 = c.a;
        settings.Options.TailToneElimination = c.b;
        settings.Dtmf.AniOn = c.c;
        settings.Options.FunctionOperation = c.a;
        settings.Options.InternalFunctionOperation = c.b;
        settings.Options.InitialiseKeys = c.c;
        RadioImage image;
        ASSERT_TRUE(kOptionArea.Write(settings, image));
        EXPECT_EQ(image[0x0230], c.bits1);
        EXPECT_EQ(image[0x0233], c.bits2);

        SettingsRecord back{};
        kOptionArea.Read(image, back);
        EXPECT_EQ(back.Options.Opt1716, c.a);
        EXPECT_EQ(back.Options.TailToneElimination, c.b);
        EXPECT_EQ(back.Dtmf.AniOn, c.c);
        EXPECT_EQ(back.Options.FunctionOperation, c.a);
        EXPECT_EQ(back.Options.InternalFunctionOperation, c.b);
        EXPECT_EQ(back.Options.InitialiseKeys, c.c);
    }
}

TEST_F(OptionArea, ReaderNormalisesOnlyTheSubOption) {
    RadioImage image;
    // A sub-option byte of 2 reads as 0, while 1 reads as 1.
    image[0x0226] = 2;
    image[0x0230] = 0xF8;  // only the three low bits count
    image[0x0220] = 0xEE;  // other bytes are taken as they are
    kOptionArea.Read(image, settings);
    EXPECT_EQ(settings.Options.Opt1702Sub, 0);
    EXPECT_EQ(settings.Options.Opt1716, 0);
    EXPECT_EQ(settings.Dtmf.AniOn, 0);
    EXPECT_EQ(settings.Options.Opt1702, 0xEE);
    image[0x0226] = 1;
    kOptionArea.Read(image, settings);
    EXPECT_EQ(settings.Options.Opt1702Sub, 1);
}

struct TextCase {
    const char* name;
    std::string field;  // the record's field, NULs and blanks included
    Row bytes;          // what the image holds
    std::string back;   // the field read back
};

TEST_F(OptionArea, PowerOnMessageAndPasswordTexts) {
    // A shorter message is NUL-padded in the image. An all-blank message becomes seven zeros and
    // reads back as a NUL, then blanks.
    const TextCase messages[] = {
        {"full", "Welcome", {0x57, 0x65, 0x6C, 0x63, 0x6F, 0x6D, 0x65}, "Welcome"},
        {"short", std::string("Hey\0   ", 7), {'H', 'e', 'y', 0, 0, 0, 0}, std::string("Hey\0   ", 7)},
        {"blanks", "       ", {0, 0, 0, 0, 0, 0, 0}, std::string("\0      ", 7)},
    };
    for (const TextCase& c : messages) {
        SCOPED_TRACE(c.name);
        settings.Options.PowerOnMessage = Field<7>(c.field);
        RadioImage image = FilledImage(0xA5);
        ASSERT_TRUE(kOptionArea.Write(settings, image));
        EXPECT_EQ(Bytes(image, 0x03E0, 7), c.bytes);
        EXPECT_EQ(image[0x03E7], 0xA5);
        SettingsRecord back{};
        kOptionArea.Read(image, back);
        EXPECT_EQ(FieldString(back.Options.PowerOnMessage), c.back);
    }

    // The password is six bytes at 0x0210; 0x0216 keeps the marker.
    settings.Options.PowerOnPassword = Field<6>(std::string("1234\0 ", 6));
    RadioImage image = FilledImage(0xA5);
    ASSERT_TRUE(kOptionArea.Write(settings, image));
    EXPECT_EQ(Bytes(image, 0x0210, 6), (Row{0x31, 0x32, 0x33, 0x34, 0, 0}));
    EXPECT_EQ(image[0x0216], 0xA5);
    SettingsRecord back{};
    kOptionArea.Read(image, back);
    EXPECT_EQ(FieldString(back.Options.PowerOnPassword), std::string("1234\0 ", 6));

    // A radio that never held a password.
    for (std::size_t i = 0; i < 6; ++i) image[0x0210 + i] = 0xFF;
    kOptionArea.Read(image, back);
    EXPECT_EQ(FieldString(back.Options.PowerOnPassword), std::string("\0     ", 6));
}

TEST_F(OptionArea, ValuesThatDoNotFitFailTheWrite) {
    struct FailCase {
        const char* name;
        void (*spoil)(SettingsRecord&);
    };
    // Each case breaks one value: negative, above 255, or a bit switch other than 0 or 1.
    const FailCase cases[] = {
        {"negative option", [](SettingsRecord& s) { s.Options.Opt1702 = -1; }},
        {"option above a byte", [](SettingsRecord& s) { s.Options.Opt1705 = 256; }},
        {"password switch", [](SettingsRecord& s) { s.Options.PowerOnPasswordOn = 300; }},
        {"send time", [](SettingsRecord& s) { s.Dtmf.SendTime = -2; }},
        {"bit 0 holding 2", [](SettingsRecord& s) { s.Options.Opt1716 = 2; }},
        {"ANI bit holding 3", [](SettingsRecord& s) { s.Dtmf.AniOn = 3; }},
        {"keys bit negative", [](SettingsRecord& s) { s.Options.InitialiseKeys = -1; }},
    };
    for (const FailCase& c : cases) {
        SCOPED_TRACE(c.name);
        SettingsRecord s{};
        c.spoil(s);
        RadioImage image;
        EXPECT_FALSE(kOptionArea.Write(s, image));
        // A bad bit never reaches its neighbours.
        EXPECT_EQ(image[0x0230], 0);
        EXPECT_EQ(image[0x0233], 0);
    }
}

TEST_F(OptionArea, TwoByteCharactersGoAsTheirBytesInEitherLanguage) {
    settings.Options.PowerOnMessage = Field<7>("\xC4\xE3\xBA\xC3");  // two GBK characters
    settings.Options.PowerOnPassword = Field<6>("12\xB0\xA1");
    // Bytes go unchanged under both languages and read back NUL-ended, then blank-padded.
    for (const int language : {1, 2}) {
        SCOPED_TRACE(language);
        Program().UiLanguage = language;
        RadioImage image;
        ASSERT_TRUE(kOptionArea.Write(settings, image));
        EXPECT_EQ(Bytes(image, 0x03E0, 7), (Row{0xC4, 0xE3, 0xBA, 0xC3, 0, 0, 0}));
        EXPECT_EQ(Bytes(image, 0x0210, 6), (Row{0x31, 0x32, 0xB0, 0xA1, 0, 0}));
        SettingsRecord back{};
        kOptionArea.Read(image, back);
        EXPECT_EQ(FieldString(back.Options.PowerOnMessage), std::string("\xC4\xE3\xBA\xC3\0  ", 7));
        EXPECT_EQ(FieldString(back.Options.PowerOnPassword), std::string("12\xB0\xA1\0 ", 6));
    }
}

}  // namespace
}  // namespace k26
