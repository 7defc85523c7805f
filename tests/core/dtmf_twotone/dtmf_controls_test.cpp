#include "core/dtmf_twotone/dtmf_controls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/record_defaults.h"
#include "core/dtmf_twotone/dtmf_lists.h"
#include "core/records/byte_codec.h"
#include "core/records/record_codec.h"
#include "core/texts/fixed_text_fill.h"

namespace k26 {
namespace {

using namespace std::string_literals;

std::vector<std::uint8_t> Packed(const DtmfSettings& s) {
    ByteWriter w;
    Pack(w, s);
    return w.Take();
}

DtmfSettings Defaults() {
    DtmfSettings s{};
    DefaultDtmfSettings(s);
    return s;
}

// The item an option list shows for the record, -1 none.
int ShownItem(const DtmfSettings& s, DtmfOption option) { return DtmfOptionListField(option).Get(s); }

// OK with every control as the load showed it: each option list stores the
// item it shows (one showing nothing keeps its field), the side-tone box its
// tick, the own-ID and code boxes their texts.
DtmfSettings AfterOkUnedited(DtmfSettings s) {
    const DtmfSettings loaded = s;
    for (DtmfOption option : kDtmfOptions) DtmfOptionListField(option).Set(s, ShownItem(loaded, option));
    DtmfSideToneBoxField().Set(s, DtmfSideToneBoxField().Get(loaded));
    const DtmfControls shown = DtmfControlsShown(loaded);
    StoreDtmfControls(shown, shown, s);
    return s;
}

struct LoadCase {
    DtmfOption option;
    int stored;
    int shown;    // item shown, -1 none
    int afterOk;  // the field after OK without an edit
};

// Every option at the ends of its range, one beyond each end, group "off"
// and negative values: the item shown, the record after a load (unchanged:
// Cancel and a hidden load for printing keep it byte for byte) and after OK
// (only the field itself put right, and only when it was out of range).
TEST(DtmfControls, LoadTableOfEveryOption) {
    using D = DtmfOption;
    const LoadCase cases[] = {
        {D::AniOn, 0, 0, 0},            {D::AniOn, 1, 1, 1},              {D::AniOn, 2, 0, 0},
        {D::AniOn, -1, -1, -1},
        {D::SendTime, 0, 0, 0},         {D::SendTime, 5, 5, 5},           {D::SendTime, 6, 0, 0},
        {D::SendTime, -1, -1, -1},
        {D::PttIdMode, 0, 0, 0},        {D::PttIdMode, 3, 3, 3},          {D::PttIdMode, 4, 0, 0},
        {D::PttIdMode, -1, -1, -1},
        {D::Separator, 10, 0, 10},      {D::Separator, 15, 5, 15},        {D::Separator, 9, 4, 14},
        {D::Separator, 16, 4, 14},      {D::Separator, -1, 4, 14},
        {D::Group, 10, 1, 10},          {D::Group, 15, 6, 15},            {D::Group, 9, 0, 255},
        {D::Group, 16, 0, 255},         {D::Group, 255, 0, 255},          {D::Group, -1, -1, -1},
        {D::DecodeResponse, 0, 0, 0},   {D::DecodeResponse, 2, 2, 2},     {D::DecodeResponse, 3, 0, 0},
        {D::DecodeResponse, -1, -1, -1},
        {D::FirstDigitDelay, 0, 0, 0},  {D::FirstDigitDelay, 250, 250, 250}, {D::FirstDigitDelay, 251, 0, 0},
        {D::FirstDigitDelay, -1, -1, -1},
        {D::PreSendDelay, 1, 0, 1},     {D::PreSendDelay, 250, 249, 250}, {D::PreSendDelay, 0, 0, 1},
        {D::PreSendDelay, 251, 0, 1},   {D::PreSendDelay, -1, -1, -1},
        {D::ResetTime, 0, 0, 0},        {D::ResetTime, 250, 250, 250},    {D::ResetTime, 251, 0, 0},
        {D::ResetTime, -1, -1, -1},
        {D::PostSendDelay, 1, 0, 1},    {D::PostSendDelay, 250, 249, 250}, {D::PostSendDelay, 0, 0, 1},
        {D::PostSendDelay, 251, 0, 1},  {D::PostSendDelay, -1, -1, -1},
        {D::PauseTime, 0, 0, 0},        {D::PauseTime, 5, 1, 5},          {D::PauseTime, 75, 71, 75},
        {D::PauseTime, 4, 0, 0},        {D::PauseTime, 3, 0, 0},          {D::PauseTime, 76, 0, 0},
        {D::PauseTime, 80, 0, 0},       {D::PauseTime, -1, -1, -1},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE("option " + std::to_string(static_cast<int>(c.option)) + " stored " + std::to_string(c.stored));
        DtmfSettings s = Defaults();
        DtmfOptionField(s, c.option) = static_cast<std::int16_t>(c.stored);
        const auto before = Packed(s);

        EXPECT_EQ(ShownItem(s, c.option), c.shown);
        EXPECT_EQ(Packed(s), before);

        DtmfSettings expected = s;
        DtmfOptionField(expected, c.option) = static_cast<std::int16_t>(c.afterOk);
        EXPECT_EQ(Packed(AfterOkUnedited(s)), Packed(expected));
    }
}

TEST(DtmfControls, DefaultsSurviveOkByteForByte) {
    const DtmfSettings s = Defaults();
    EXPECT_EQ(Packed(AfterOkUnedited(s)), Packed(s));
    const DtmfControls shown = DtmfControlsShown(s);
    EXPECT_EQ(shown.OwnId, "000");
    EXPECT_EQ(DtmfSideToneBoxField().Get(s), 0);
    for (const std::string& code : shown.Codes) EXPECT_EQ(code, "");
}

// Codes that fill their fields with every DTMF digit, odd options and an
// ID that fills its field.
DtmfSettings FullRecord() {
    DtmfSettings s = Defaults();
    const std::string digits24 = "0123456789ABCDEF01234567";
    for (std::size_t k = 0; k < s.Codes.size(); ++k) {
        std::string code = digits24.substr(k % 8) + digits24.substr(0, k % 8);
        std::copy(code.begin(), code.end(), s.Codes[k].Code.begin());
        s.Codes[k].Length = 24;
    }
    std::copy(digits24.begin(), digits24.end(), s.PttIdBot.Code.begin());
    s.PttIdBot.Length = 24;
    SetFixedText(s.PttIdEot.Code, "FEDCBA9876543210FEDCBA98");
    s.PttIdEot.Length = 24;
    SetFixedText(s.KillCode.Code, "0123456789ABCD");
    s.KillCode.Length = 14;
    SetFixedText(s.StunCode.Code, "EF0123456789AB");
    s.StunCode.Length = 14;
    SetFixedText(s.OwnId, "987");
    s.AniOn = 1;
    s.SendTime = 5;
    s.PttIdMode = 2;
    s.SeparatorChar = 15;
    s.GroupChar = 255;
    s.DecodeResponse = 2;
    s.FirstDigitDelay = 250;
    s.PreSendDelay = 250;
    s.ResetTime = 250;
    s.PostSendDelay = 1;
    s.PauseTime = 75;
    s.SideTone = 1;
    return s;
}

TEST(DtmfControls, FullCodesSurviveOkByteForByte) {
    const DtmfSettings s = FullRecord();
    const DtmfControls shown = DtmfControlsShown(s);
    EXPECT_EQ(shown.Codes[0], "0123456789ABCD*#01234567");
    EXPECT_EQ(shown.Codes[kDtmfPttIdEotBox], "#*DCBA9876543210#*DCBA98");
    EXPECT_EQ(shown.Codes[kDtmfKillBox], "0123456789ABCD");
    EXPECT_EQ(shown.Codes[kDtmfStunBox], "*#0123456789AB");
    EXPECT_EQ(shown.OwnId, "987");
    EXPECT_EQ(DtmfSideToneBoxField().Get(s), 1);
    EXPECT_EQ(Packed(AfterOkUnedited(s)), Packed(s));

    // The same codes typed in again are stored the same way.
    DtmfSettings typed = s;
    DtmfControls blank = shown;
    for (std::string& code : blank.Codes) code = "";
    StoreDtmfControls(shown, blank, typed);
    for (std::size_t k = 0; k < s.Codes.size(); ++k) EXPECT_EQ(typed.Codes[k], s.Codes[k]) << k;
    EXPECT_EQ(typed.KillCode, s.KillCode);
    EXPECT_EQ(typed.StunCode, s.StunCode);
}

TEST(DtmfControls, ABlankRadioOpensAndOkPutsOnlyItsOutOfRangeValuesRight) {
    DtmfSettings s;
    ByteWriter w;
    Pack(w, DtmfSettings{});
    std::vector<std::uint8_t> ff(w.size(), 0xFF);
    ByteReader rd(ff);
    ASSERT_TRUE(Unpack(rd, s));
    const auto before = Packed(s);
    const DtmfControls shown = DtmfControlsShown(s);
    EXPECT_EQ(Packed(s), before);
    EXPECT_EQ(shown.OwnId, "000");
    for (const std::string& code : shown.Codes) EXPECT_EQ(code, "");  // length -1: nothing shown
    for (DtmfOption option : kDtmfOptions) EXPECT_LE(ShownItem(s, option), 4);  // every -1 but the separator's "*"

    const DtmfSettings after = AfterOkUnedited(s);
    // Negative values are kept; the separator and the own ID are put right.
    EXPECT_EQ(after.AniOn, -1);
    EXPECT_EQ(after.SideTone, -1);
    EXPECT_EQ(after.Codes[3].Length, -1);
    EXPECT_EQ(after.Codes[3].Code, s.Codes[3].Code);
    EXPECT_EQ(after.SeparatorChar, 14);
    EXPECT_EQ(std::string(after.OwnId.data(), 3), "000");
}

TEST(DtmfControls, OwnIdCases) {
    struct Case {
        std::string stored;
        std::string shown;
    };
    const Case cases[] = {{"5\0 "s, "500"}, {"1B2", "000"}, {"1D2", "000"}, {"456", "456"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        DtmfSettings s = Defaults();
        std::copy(c.stored.begin(), c.stored.end(), s.OwnId.begin());
        const auto before = Packed(s);
        EXPECT_EQ(DtmfControlsShown(s).OwnId, c.shown);
        EXPECT_EQ(Packed(s), before);  // stored only on OK
        EXPECT_EQ(std::string(AfterOkUnedited(s).OwnId.data(), 3), c.shown);
    }
}

TEST(DtmfControls, EditedControlsAreStored) {
    DtmfSettings s = Defaults();
    s.AniOn = -1;  // kept while unedited, replaced once picked
    s.SideTone = -1;
    const DtmfControls loaded = DtmfControlsShown(s);
    DtmfOptionListField(DtmfOption::AniOn).Set(s, 1);
    DtmfOptionListField(DtmfOption::Group).Set(s, 0);
    DtmfOptionListField(DtmfOption::PauseTime).Set(s, 71);
    DtmfOptionListField(DtmfOption::ResetTime).Set(s, 137);
    DtmfSideToneBoxField().Set(s, 1);
    DtmfControls now = loaded;
    now.OwnId = "7";
    now.Codes[2] = "123*456";
    now.Codes[kDtmfStunBox] = "99";
    StoreDtmfControls(now, loaded, s);

    DtmfSettings expected = Defaults();
    expected.AniOn = 1;
    expected.GroupChar = 255;
    expected.PauseTime = 75;
    expected.ResetTime = 137;
    expected.SideTone = 1;
    SetFixedText(expected.OwnId, "700");
    SetFixedText(expected.Codes[2].Code, "123E456");
    expected.Codes[2].Length = 7;
    SetFixedText(expected.StunCode.Code, "99");
    expected.StunCode.Length = 2;
    EXPECT_EQ(Packed(s), Packed(expected));
}

}  // namespace
}  // namespace k26
