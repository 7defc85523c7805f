// The settings areas together: a data set with every field at its largest
// legal value and every code and text filling its window goes into the image
// and comes back unchanged, each converter writing only inside its own areas.
#include <gtest/gtest.h>

#include <set>

#include "area_test_support.h"
#include "link/area_comm_book.h"
#include "link/area_dtmf.h"
#include "link/area_keys_scan_alert.h"
#include "link/area_options.h"
#include "link/area_two_tone.h"
#include "link/memory_map.h"

namespace k26 {
namespace {

using test::Field;

struct AreaConverter {
    AreaOwner owner;
    ImageWriteFn write;
    ImageReadFn read;
};
const AreaConverter kAreas[] = {
    {AreaOwner::Keys, SetCommDataByKeyFunctions, GetCommDataByKeyFunctions},
    {AreaOwner::Scan, SetCommDataByScan, GetCommDataByScan},
    {AreaOwner::Alert, SetCommDataByAlert, GetCommDataByAlert},
    {AreaOwner::Option, SetCommDataByOption, GetCommDataByOption},
    {AreaOwner::TwoTone, SetCommDataBy2Tone, GetCommDataBy2Tone},
    {AreaOwner::Dtmf, SetCommDataByDTMF, GetCommDataByDTMF},
    {AreaOwner::CommBook, SetCommDataByDTMFCommuBook, GetCommDataByDTMFCommuBook},
};

std::string Digits(std::size_t n) {
    std::string s;
    for (std::size_t i = 0; i < n; ++i) s.push_back("0123456789ABCDEF"[i % 16]);
    return s;
}

void FillLargest(SettingsRecord& s, CommBook& book) {
    for (auto& k : s.KeyFunctions) k = 20;
    s.Scan = {1, 3, 7, 50, 50, 50, 50, 3, 1, 255, 255, 200, 255, 202};
    s.Alert = {3, 2, 99, 255, 255, 255, 1, 200, 255, 1, 254, 255};

    OptionRecord& o = s.Options;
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
    o.Opt1716 = 1;
    o.TailToneElimination = 1;
    o.BusyLock = 2;
    o.FunctionOperation = 1;
    o.InternalFunctionOperation = 1;
    o.InitialiseKeys = 1;
    o.Opt1718 = 2;
    o.Opt1719 = 1;
    o.Opt1706 = 25;
    o.Opt1708 = 2;
    o.Opt1715 = 1;
    o.PowerOnMessage = Field<7>("ZZZZZZZ");
    o.PowerOnPasswordOn = 1;
    o.PowerOnPassword = Field<6>("999999");

    DtmfSettings& d = s.Dtmf;
    for (auto& c : d.Codes) c = {Field<24>(Digits(24)), 24};
    d.PttIdBot = {Field<24>(Digits(24)), 24};
    d.PttIdEot = {Field<24>(Digits(24)), 24};
    d.KillCode = {Field<14>(Digits(14)), 14};
    d.StunCode = {Field<14>("FEDCBA98765432"), 14};
    d.AniOn = 1;
    d.SendTime = 5;
    d.PttIdMode = 3;
    d.OwnId = Field<3>("999");
    d.SeparatorChar = 15;
    d.GroupChar = 15;
    d.DecodeResponse = 2;
    d.FirstDigitDelay = 250;
    d.PreSendDelay = 250;
    d.ResetTime = 250;
    d.PostSendDelay = 250;
    d.PauseTime = 75;
    d.SideTone = 1;

    TwoToneSettings& t = s.TwoTone;
    t.DecodeFre1 = {0xFF, 0xFE};
    t.DecodeFre2 = {0xFD, 0xFC};
    t.DecodeFormat = 14;
    t.DecodeCount1 = {0xFB, 0xFA};
    t.DecodeCount2 = {0xF9, 0xF8};
    t.Time4 = 250;
    t.DecodeResponse = 2;
    t.SideTone = 1;
    t.ToneFre = {1, 2, 3, 4, 5, 6, 7, 8};
    t.Time0 = 100;
    t.Time1 = 100;
    t.Time2 = 100;
    t.Time3 = 20;
    int n = 0;
    for (auto& e : t.Entries) {
        e.EmptyFlag = static_cast<std::int16_t>(n % 2);
        e.Count1 = {static_cast<std::uint8_t>(n), 0xF1};
        e.Count2 = {0xF2, static_cast<std::uint8_t>(n)};
        e.Fre1 = {0xF3, 0xF4};
        e.Fre2 = {0xF5, static_cast<std::uint8_t>(255 - n)};
        e.Name = Field<7>("NAME" + std::to_string(100 + n));
        ++n;
    }

    for (std::size_t i = 0; i < book.size(); ++i) {
        book[i].Index = static_cast<std::int16_t>(i);
        book[i].CallId = Field<5>(std::to_string(99999 - i));
        book[i].Name = Field<7>("B" + std::to_string(100000 + i));
    }
}

TEST(SettingsAreas, LargestValuesTravelUnchangedInsideTheirAreas) {
    auto data = test::NewDataState();
    FillLargest(data->Radio.Settings, data->Radio.CommBook);

    RadioImage image;
    for (std::size_t i = 0; i < 4; ++i) image[mem::kTwoToneBitmap + i] = 0xFF;
    std::set<std::size_t> written;
    for (const AreaConverter& c : kAreas) {
        SCOPED_TRACE(static_cast<int>(c.owner));
        // Which bytes the converter writes: they change from either fill.
        RadioImage a = image, b = image;
        for (std::size_t x = 0; x < kRadioImageSize; ++x) {
            if (AreaAt(static_cast<std::uint16_t>(x)).Owner != c.owner) {
                a[x] = 0x5A;
                b[x] = 0xA5;
            }
        }
        ASSERT_TRUE(test::RunWrite(c.write, c.owner, *data, a));
        ASSERT_TRUE(test::RunWrite(c.write, c.owner, *data, b));
        ASSERT_TRUE(test::RunWrite(c.write, c.owner, *data, image));
        for (std::size_t x = 0; x < kRadioImageSize; ++x) {
            if (AreaAt(static_cast<std::uint16_t>(x)).Owner != c.owner) {
                EXPECT_EQ(a[x], 0x5A) << "address " << x;
                EXPECT_EQ(b[x], 0xA5) << "address " << x;
            }
        }
    }

    auto back = test::NewDataState();
    // Not in the image: the PTT-ID mode and three options keep what the new
    // data set holds.
    back->Radio.Settings.Dtmf.PttIdMode = 3;
    back->Radio.Settings.Options.Opt1706 = 25;
    back->Radio.Settings.Options.Opt1708 = 2;
    back->Radio.Settings.Options.Opt1715 = 1;
    for (const AreaConverter& c : kAreas) c.read(image, *back);

    EXPECT_EQ(back->Radio.Settings.KeyFunctions, data->Radio.Settings.KeyFunctions);
    EXPECT_EQ(back->Radio.Settings.Scan, data->Radio.Settings.Scan);
    EXPECT_EQ(back->Radio.Settings.Alert, data->Radio.Settings.Alert);
    EXPECT_EQ(back->Radio.Settings.Options, data->Radio.Settings.Options);
    EXPECT_EQ(back->Radio.Settings.Dtmf, data->Radio.Settings.Dtmf);
    EXPECT_EQ(back->Radio.Settings.TwoTone, data->Radio.Settings.TwoTone);
    EXPECT_EQ(back->Radio.CommBook, data->Radio.CommBook);
}

}  // namespace
}  // namespace k26
