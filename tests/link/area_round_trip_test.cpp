// The settings areas together: a data set with every field at its largest
// legal value and every code and text filling its window goes into the image
// and comes back unchanged, each converter writing only inside its own areas.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "area_test_support.h"
#include "link/image_converters.h"
#include "link/memory_map.h"
#include "support/image_data_sets.h"

namespace k26 {
namespace {

using test::Field;

// The settings areas, in the order of the converter table.
bool IsSettingsArea(AreaOwner owner) {
    switch (owner) {
    case AreaOwner::Keys:
    case AreaOwner::Scan:
    case AreaOwner::Alert:
    case AreaOwner::Option:
    case AreaOwner::TwoTone:
    case AreaOwner::Dtmf:
    case AreaOwner::CommBook:
        return true;
    default:
        return false;
    }
}

std::string Digits(std::size_t n) {
    std::string s;
    for (std::size_t i = 0; i < n; ++i) s.push_back("0123456789ABCDEF"[i % 16]);
    return s;
}

// The largest legal data set, but where it repeats one value over fields of
// a kind (codes, tone pairs, entries, priority references) they differ, so
// that a byte landing in a neighbour's place or a pair turned round shows.
std::unique_ptr<DataState> DistinctLargest() {
    auto data = std::make_unique<DataState>(test::MaxLegalDataSet());
    SettingsRecord& s = data->Radio.Settings;
    s.Scan = {1, 3, 7, 50, 50, 50, 50, 3, 1, 255, 254, 200, 255, 202};

    DtmfSettings& d = s.Dtmf;
    for (auto& c : d.Codes) c = {Field<24>(Digits(24)), 24};
    d.PttIdBot = {Field<24>(Digits(24)), 24};
    d.PttIdEot = {Field<24>(Digits(24)), 24};
    d.KillCode = {Field<14>(Digits(14)), 14};
    d.StunCode = {Field<14>("FEDCBA98765432"), 14};

    TwoToneSettings& t = s.TwoTone;
    t.DecodeFre1 = {0xFF, 0xFE};
    t.DecodeFre2 = {0xFD, 0xFC};
    t.DecodeCount1 = {0xFB, 0xFA};
    t.DecodeCount2 = {0xF9, 0xF8};
    t.ToneFre = {1, 2, 3, 4, 5, 6, 7, 8};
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

    CommBook& book = data->Radio.CommBook;
    for (std::size_t i = 0; i < book.size(); ++i) {
        book[i].Index = static_cast<std::int16_t>(i);
        book[i].CallId = Field<5>(std::to_string(99999 - i));
        book[i].Name = Field<7>("B" + std::to_string(100000 + i));
    }
    return data;
}

TEST(SettingsAreas, LargestValuesTravelUnchangedInsideTheirAreas) {
    const auto data = DistinctLargest();

    RadioImage image;
    for (std::size_t i = 0; i < 4; ++i) image[mem::kTwoToneBitmap + i] = 0xFF;
    int areas = 0;
    for (const ImageConverter& c : ImageConverters()) {
        if (!IsSettingsArea(c.Owner)) continue;
        ++areas;
        SCOPED_TRACE(c.Name);
        // Which bytes the converter writes: they change from either fill.
        RadioImage a = image, b = image;
        for (std::size_t x = 0; x < kRadioImageSize; ++x) {
            if (AreaAt(static_cast<std::uint16_t>(x)).Owner != c.Owner) {
                a[x] = 0x5A;
                b[x] = 0xA5;
            }
        }
        ASSERT_TRUE(test::RunWrite(c.Write, c.Owner, *data, a));
        ASSERT_TRUE(test::RunWrite(c.Write, c.Owner, *data, b));
        ASSERT_TRUE(test::RunWrite(c.Write, c.Owner, *data, image));
        for (std::size_t x = 0; x < kRadioImageSize; ++x) {
            if (AreaAt(static_cast<std::uint16_t>(x)).Owner != c.Owner) {
                EXPECT_EQ(a[x], 0x5A) << "address " << x;
                EXPECT_EQ(b[x], 0xA5) << "address " << x;
            }
        }
    }
    EXPECT_EQ(areas, 7);

    auto back = test::NewDataState();
    // Not in the image: the PTT-ID mode and three options keep what the new
    // data set holds.
    back->Radio.Settings.Dtmf.PttIdMode = 3;
    back->Radio.Settings.Options.Opt1706 = 25;
    back->Radio.Settings.Options.Opt1708 = 2;
    back->Radio.Settings.Options.Opt1715 = 1;
    for (const ImageConverter& c : ImageConverters())
        if (IsSettingsArea(c.Owner)) c.Read(image, *back);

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
